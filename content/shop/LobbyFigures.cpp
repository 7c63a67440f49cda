/*
 * Turns bare objects into the lobby's figures by building a rig, then adding and wiring the game
 * components that drive it. The order matters throughout: the rig has to exist before its
 * renderers, attachments or parts can be looked up. The Attach methods work on a figure the caller
 * has already built, while the Add methods for extras, villager and pets create their own object
 * under a given parent. GiveDog comes last, as it links a finished villager to a finished pet.
 */
#include "content/shop/LobbyFigures.h"

#include "content/art/ArtLibrary.h"
#include "content/rig/Attachments.h"
#include "content/rig/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/shop/DataTextureSkin.h"
#include "game/shop/ExampleCharacter.h"
#include "game/shop/ModelLobby.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/shop/Pet.h"
#include "game/shop/ShopSkinChangerSample.h"
#include "game/shop/SkinModel.h"

namespace moonvale {

namespace {
// A snapshot of the figure's attachments of one kind: those added to the figure later do not
// appear in a list filled here.
ObjectList Attached(const mv::GameObject& figure, CosmeticKind kind) {
    ObjectList out;
    for (mv::GameObject* go : Figure::AttachmentsOf(figure, kind)) out.push_back(go);
    return out;
}

// The position is set after parenting and through SetPosition, so it is a world position even
// under a parent that has been moved. A null parent leaves the object at the top of the scene.
mv::GameObject* NewChild(mv::Transform* parent, const std::string& name, glm::vec3 at) {
    auto* go = mv::GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(at);
    return go;
}

// Puts the shared Figure controller on people and pets alike.
mv::Animator* AddAnimator(mv::GameObject& go) {
    auto* a = go.AddComponent<mv::Animator>();
    a->SetController(mv::AnimatorController::Figure());
    return a;
}
}  // namespace

// Binds no Hand list and adds no animator, unlike AttachSkinModel.
ModelLobby* LobbyFigures::AttachModelLobby(mv::GameObject& figure) {
    auto* m = figure.AddComponent<ModelLobby>();
    m->rig = RigRenderers::Find(figure);
    m->Hat = Attached(figure, CosmeticKind::Hat);
    m->Hair = Attached(figure, CosmeticKind::Hair);
    m->Glass = Attached(figure, CosmeticKind::Glass);
    return m;
}

// Call it once the figure is dressed, because the four attachment lists are read here. The sad and
// happy pictures are assigned here too, so a face change belongs after this call.
SkinModel* LobbyFigures::AttachSkinModel(mv::GameObject& figure) {
    auto* m = figure.AddComponent<SkinModel>();
    m->rig = RigRenderers::Find(figure);
    m->Hat = Attached(figure, CosmeticKind::Hat);
    m->Hand = Attached(figure, CosmeticKind::Hand);
    m->Hair = Attached(figure, CosmeticKind::Hair);
    m->Glass = Attached(figure, CosmeticKind::Glass);
    m->SadEye = ArtLibrary::StoryFace("EyeSad");
    m->SadMouth = ArtLibrary::StoryFace("MouthSad");
    m->HappyEye = ArtLibrary::StoryFace("EyeHappy");
    m->HappyMouth = ArtLibrary::StoryFace("MouthHappy");
    // Reuses an animator the figure already has and adds one only when the search finds none, so
    // an animated figure does not end up with two.
    m->animator = figure.GetComponentInChildren<mv::Animator>(true);
    if (!m->animator) m->animator = AddAnimator(figure);
    return m;
}

// The number only goes into the object's name: 2 gives ModelLobby_mini2. The points become the
// extra's ListPoint in the order given, and the three icon lists come from the pictures.
ModelLobby_mini* LobbyFigures::AddExtra(mv::Transform* parent, const std::vector<mv::GameObject*>& points,
                                        glm::vec3 start, const DataTextureSkin& pictures, int number) {
    auto* go = NewChild(parent, "ModelLobby_mini" + std::to_string(number), start);
    Figure::Build(*go);
    auto* agent = go->AddComponent<mv::NavMeshAgent>();
    agent->radius = 0.4f;
    // Tied to the rig's height, so a change to the rig carries over to the agent.
    agent->height = Figure::kHeight;
    auto* m = go->AddComponent<ModelLobby_mini>();
    m->rig = RigRenderers::Find(*go);
    m->Hat = Attached(*go, CosmeticKind::Hat);
    m->Hair = Attached(*go, CosmeticKind::Hair);
    m->Glass = Attached(*go, CosmeticKind::Glass);
    m->ItemSkin = pictures.SkinIcons;
    m->ItemEye = pictures.EyeIcons;
    m->ItemMouth = pictures.MouthIcons;
    for (mv::GameObject* p : points) m->ListPoint.push_back(p);
    m->animator = AddAnimator(*go);
    return m;
}

// Leaves a figure without a Head part untouched. The holder sits under the head, so the hats move
// with it.
void LobbyFigures::AddHatHolder(mv::GameObject& figure) {
    mv::GameObject* head = Figure::Part(figure, "Head");
    if (!head) return;
    auto* holder = mv::GameObject::Create("HatHolder");
    holder->transform().SetParent(&head->transform(), false);
    for (const auto& e : ArtLibrary::List(CosmeticKind::Hat)) {
        auto* hat = mv::GameObject::Create(e.name);
        hat->transform().SetParent(&holder->transform(), false);
        // A catalogue name with no shape still gets its empty child, which keeps the holder's
        // children in step with the catalogue's order and count.
        if (const ShapeBuilder* shape = Attachments::Shape(e.name)) shape->ApplyTo(*hat);
        // Hats start hidden, so the villager is bareheaded until one is switched on.
        hat->SetActive(false);
    }
}

ShopSkinChangerSample* LobbyFigures::AddStallVillager(mv::Transform* parent, glm::vec3 at, float yawDeg,
                                                      const DataTextureSkin& pictures) {
    auto* go = NewChild(parent, "ShopVillager", at);
    go->transform().SetEulerAngles({0, yawDeg, 0});
    Figure::Build(*go);
    AddHatHolder(*go);
    Figure::SetSkin(*go, 9);
    Figure::SetEye(*go, 4);
    Figure::SetMouth(*go, 2);
    AddAnimator(*go);
    // The changer first: the character takes it when created.
    auto* changer = go->AddComponent<ShopSkinChangerSample>();
    // Takes the address of the pictures, not a copy, so the villager depends on the caller's
    // object for as long as it uses them.
    changer->dataTextureSkin = &pictures;
    // Emptied before refilling, so the list holds this figure's part renderers and nothing that
    // was there before.
    changer->renderers.clear();
    for (mv::MeshRenderer* r : Figure::PartRenderers(*go)) changer->renderers.push_back(r);
    go->AddComponent<ExampleCharacter>()->IsPlayer = false;
    return changer;
}

// Any kind other than Dog is named PetCat. The body is built before the Pet component is added.
Pet* LobbyFigures::AddPet(mv::Transform* parent, Animals::Kind kind, glm::vec3 at) {
    auto* go = NewChild(parent, kind == Animals::Kind::Dog ? "PetDog" : "PetCat", at);
    go->SetTag("Pet");
    Animals::Build(*go, kind);
    AddAnimator(*go);
    auto* cc = go->AddComponent<mv::CharacterController>();
    cc->radius = 0.2f;
    cc->height = 0.6f;
    cc->stepOffset = 0.1f;
    return go->AddComponent<Pet>();
}

// The dog goes both in the villager's current pet and in slot 0 of its pets. It is registered to
// follow only if the villager has an ExampleCharacter, which AddStallVillager gives it. The offset
// is about 1.41 long, well inside the limit of 4.
void LobbyFigures::GiveDog(ShopSkinChangerSample& villager, Pet& dog) {
    villager.pet = &dog;
    villager.pets[0] = &dog;
    if (auto* character = villager.GetComponent<ExampleCharacter>())
        dog.RegisterOwner(character, glm::vec3(1.f, 0.f, -1.f), 4.f);
}

}  // namespace moonvale
