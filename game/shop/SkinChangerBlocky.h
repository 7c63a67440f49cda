#pragma once
// The hat selector of a blocky figure that is either the player or an extra; it
// may own a pet. Hats are the children of a holder under the head bone, chosen
// by number.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/SkinChanger.h"

namespace moonvale {

class DataTextureSkin;
class ExampleCharacter;
class Pet;

class SkinChangerBlocky : public SkinChanger {
public:
    bool canHavePet = true;
    const DataTextureSkin* dataTextureSkin = nullptr;  // its CircleIcons count bounds the hat ids
    std::vector<mv::Ref<mv::MeshRenderer>> renderers;
    glm::vec3 petOffset{0.f};
    float petMaxDistance = 5.f;
    // The head bone, under the object's first child (our rig: the head's hat holder).
    std::string bonePath = "Head/HatHolder";
    mv::Ref<mv::GameObject> maskTransform, hatTransform;
    mv::Ref<mv::GameObject> mask, faceRenderer;  // carried, not read
    mv::Ref<mv::GameObject> hat;                  // the attachment shown now
    mv::Ref<moonvale::Pet> pet;
    mv::Ref<ExampleCharacter> character;
    std::unique_ptr<mv::Material> blockMaterial;  // scratch block, created on first use
    mv::Event<SkinChangerBlocky*, moonvale::Pet*> OnNewPetSpawned;  // carried, never raised

    static const size_t MAIN_COLOR_ID, EMISSION_MAP_ID, EMISSION_COLOR, MAIN_TEXTURE_ID;

    const std::vector<mv::Ref<mv::MeshRenderer>>& Renderers() const { return renderers; }
    moonvale::Pet* GetPet() const { return pet.get(); }
    int TypeSkin() const { return typeSkin_; }
    void SetTypeSkin(int v) { typeSkin_ = v; }
    int TypeHat() const { return typeHat_; }
    void SetTypeHat(int v) { typeHat_ = v; }
    int Number() const { return number_; }
    void SetNumber(int v) { number_ = v; }
    int PetId() const { return petId_; }
    void SetPetId(int v) { petId_ = v; }

    void Awake() override;
    void Init() override;
    // Only Skin is supported; any other kind throws std::out_of_range("typeEquipment").
    void Change(TypeEquipment type, int id) override;
    virtual void Init(ExampleCharacter* exampleCharacter);
    virtual void ChangeSkin(int id);
    virtual void ChangeCircle(int id);
    void InitSkin();
    void CopyFrom(const SkinChangerBlocky& other);
    void ChangeTexture(mv::MeshRenderer& renderer, const std::shared_ptr<mv::Texture>& texture, int materialId);

private:
    bool IsPlayer() const;
    int typeSkin_ = 0, typeHat_ = 0, number_ = -1, petId_ = -1;
};

}  // namespace moonvale
