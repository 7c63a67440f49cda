/*
 * Puts hats on a blocky figure by switching on one child of a holder bone. Awake finds the holder,
 * and Init then picks the first hat: the equipped id for the player, a random choice for others.
 * Every hat change goes through ChangeCircle, which checks the id and keeps hat and typeHat_ up to
 * date. ChangeTexture is separate and replaces a material's base map.
 */
#include "game/shop/SkinChangerBlocky.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/progress/PlayerDataManager.h"
#include "game/shop/DataTextureSkin.h"
#include "game/shop/ExampleCharacter.h"

namespace moonvale {

namespace {
size_t PropertyId(const char* name) { return std::hash<std::string>{}(name); }
constexpr int kPlayerFallbackHat = 11;
}  // namespace

const size_t SkinChangerBlocky::MAIN_COLOR_ID = PropertyId("_BaseColor");
const size_t SkinChangerBlocky::EMISSION_MAP_ID = PropertyId("_EmissionMap");
const size_t SkinChangerBlocky::EMISSION_COLOR = PropertyId("_EmissionColor");
const size_t SkinChangerBlocky::MAIN_TEXTURE_ID = PropertyId("_BaseMap");

void SkinChangerBlocky::Awake() {
    // The bone path is followed from the first child, not from this object. If it is not found,
    // hatTransform stays as it was, and while that is null ChangeCircle only logs a warning.
    const auto& children = gameObject()->transform().children();
    if (children.empty()) return;
    if (mv::Transform* bone = children.front()->Find(bonePath)) hatTransform = maskTransform = bone->gameObject();
}

void SkinChangerBlocky::Init() { Init(GetComponent<ExampleCharacter>()); }

void SkinChangerBlocky::Init(ExampleCharacter* exampleCharacter) {
    character = exampleCharacter;
    InitSkin();
}

bool SkinChangerBlocky::IsPlayer() const { return character && character->IsPlayer; }

void SkinChangerBlocky::InitSkin() {
    if (IsPlayer()) {
        // Without a data manager the id is -1, which ChangeCircle turns into the player's fallback
        // hat.
        int equipped = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::Skin) : -1;
        ChangeCircle(equipped);
        return;
    }
    // An extra wears a hat one time in three.
    int hats = dataTextureSkin ? static_cast<int>(dataTextureSkin->CircleIcons.size()) : 0;
    if (mv::Random::Range(0, 3) == 2) ChangeCircle(mv::Random::Range(0, hats));
}

void SkinChangerBlocky::Change(TypeEquipment type, int id) {
    // Skin is the only kind accepted here, and its id is used as a hat number.
    if (type != TypeEquipment::Skin) throw std::out_of_range("typeEquipment");
    ChangeCircle(id);
}

void SkinChangerBlocky::CopyFrom(const SkinChangerBlocky& other) {
    ChangeSkin(other.TypeSkin());
    ChangeCircle(other.TypeHat());
}

// Only records the id, with negative values stored as 0; no renderer is touched.
void SkinChangerBlocky::ChangeSkin(int id) { typeSkin_ = id < 0 ? 0 : id; }

// A negative id means no hat, except for the player, who gets the fallback. When there are no hat
// icons or no holder it returns early and the current hat stays on.
void SkinChangerBlocky::ChangeCircle(int id) {
    const std::string& who = gameObject()->name();
    if (!dataTextureSkin || dataTextureSkin->CircleIcons.empty()) {
        mv::Debug::LogError(who + " has no hats!");
        return;
    }
    if (!hatTransform) {
        mv::Debug::LogWarning(who + " does not have a transform to wear hat!");
        return;
    }
    if (id >= static_cast<int>(dataTextureSkin->CircleIcons.size())) {
        mv::Debug::LogError(who + " has invalid hat id " + std::to_string(id));
        // An id past the icon list is then handled like a request for no hat.
        id = -1;
    }
    // The old hat goes off before the new id is resolved, so each return below leaves it hidden.
    if (hat) hat->SetActive(false);
    hat.reset();
    typeHat_ = id;
    if (id < 0) {
        if (!IsPlayer()) return;
        id = typeHat_ = kPlayerFallbackHat;
    }
    // The holder may carry fewer hats than there are ids (ours: 8 hats, 10 ids, and
    // the player's fallback 11): show none rather than reach past its children.
    mv::Transform& holder = hatTransform->transform();
    if (id >= holder.childCount()) {
        mv::Debug::LogWarning(who + " has no hat number " + std::to_string(id) + " (its holder carries " +
                              std::to_string(holder.childCount()) + ")");
        return;
    }
    hat = holder.GetChild(id)->gameObject();
    hat->SetActive(true);
}

void SkinChangerBlocky::ChangeTexture(mv::MeshRenderer& renderer, const std::shared_ptr<mv::Texture>& texture,
                                      int materialId) {
    if (materialId < 0 || materialId >= static_cast<int>(renderer.materials.size())) {
        mv::Debug::Log("Material Id is out of range, using material index 0");
        materialId = 0;
    }
    // Checked after the index is reset to 0, because even index 0 is invalid in an empty list.
    if (renderer.materials.empty()) return;
    auto& material = renderer.materials[static_cast<size_t>(materialId)];
    // Made on first use and kept as a scratch copy for later calls. The result is assigned back
    // into the existing material object, so the renderer's list itself does not change.
    if (!blockMaterial) blockMaterial = std::make_unique<mv::Material>();
    // Read the material's properties, change the base map, write them back.
    *blockMaterial = *material;
    blockMaterial->SetTexture("_BaseMap", texture);
    blockMaterial->mainTexture = texture;
    *material = *blockMaterial;
}

}  // namespace moonvale
