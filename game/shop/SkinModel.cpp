#include "game/shop/SkinModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameArt.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"

namespace moonvale {

mv::Ref<SkinModel> SkinModel::skinModel;

namespace {
// Each object of the list is shown exactly when name is set and is its name.
void ShowOnly(const std::vector<mv::Ref<mv::GameObject>>& list, const std::string& name) {
    for (const auto& go : list)
        if (go) go->SetActive(!name.empty() && go->name() == name);
}

void SetMaterialTexture(mv::MeshRenderer* r, size_t index, const std::shared_ptr<mv::Texture>& texture) {
    if (!r || !texture || index >= r->materials.size() || !r->materials[index]) return;
    // The rig's materials may be shared between figures: give this one its own copy.
    r->materials[index] = std::make_shared<mv::Material>(*r->materials[index]);
    r->materials[index]->mainTexture = texture;
}
}  // namespace

void SkinModel::Awake() {
    if (registerAsAccused) skinModel = this;
}

void SkinModel::OnDestroy() {
    if (skinModel.get() == this) skinModel = nullptr;
}

void SkinModel::SetSkin(int id) {
    Level* level = nullptr;
    if (!IGameLevelManager::Instance || !GameManager::Instance ||
        !IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level))
        return;
    auto it = level->dictCharacter.find(id);
    if (it == level->dictCharacter.end()) return;
    Dress(it->second.character);
}

void SkinModel::Dress(const Outfit& o) {
    ShowOnly(Hat, o.Hat);
    ShowOnly(Hand, o.Hand);
    ShowOnly(Hair, o.Hair);
    ShowOnly(Glass, o.Glass);
    ChangeSkin(o.Skin);
    SetHeadTexture(1, GameArt::WornTexture(o.Eye));
    SetHeadTexture(2, GameArt::WornTexture(o.Mouth));
    face.clear();
}

void SkinModel::ChangeSkin(const std::string& sprite) {
    auto texture = GameArt::WornTexture(sprite);
    for (auto* r : {HandLeft.get(), HandRight.get(), LegLeft.get(), LegRight.get(), Body.get(), Head.get()})
        SetMaterialTexture(r, 0, texture);
}

void SkinModel::SetHeadTexture(int material, const std::shared_ptr<mv::Texture>& texture) {
    SetMaterialTexture(Head.get(), static_cast<size_t>(material), texture);
}

void SkinModel::SetFace(const std::shared_ptr<mv::Texture>& eye, const std::shared_ptr<mv::Texture>& mouth,
                        const char* trigger) {
    SetHeadTexture(1, eye);
    SetHeadTexture(2, mouth);
    for (auto* a : {animator.get(), animator1.get()})
        if (a) a->SetTrigger(trigger);
    face = trigger;
}

void SkinModel::ChangeSadFace() { SetFace(SadEye, SadMouth, "Wrong"); }
void SkinModel::ChangeHappyFace() { SetFace(HappyEye, HappyMouth, "True"); }

}  // namespace moonvale
