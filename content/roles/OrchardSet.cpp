// The Bodyguard's orchard: a fruit tree over the spawn row, the lawn ("Land"),
// the catcher (a villager with a basket, collider "Victim") and the five fruit;
// beside it on the same lawn the Guardian's inactive set: a running villager,
// falling axes and a shield.
#include <string>
#include <vector>

#include "content/rig/Figure.h"
#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "content/roles/RoleGameKit.h"
#include "content/roles/RoleGameSets.h"
#include "content/art/ArtLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/roles/ActionManager.h"
#include "game/roles/Bodyguard.h"
#include "game/roles/Guardian.h"
#include "game/roles/MevaltObstacle.h"

namespace moonvale::rolegames {
namespace {
using mv::GameObject;

constexpr glm::vec4 kBark{0.38f, 0.24f, 0.14f, 1.f}, kLeaves{0.16f, 0.42f, 0.22f, 1.f}, kLeaves2{0.12f, 0.34f, 0.2f, 1.f};
constexpr glm::vec4 kLawn{0.22f, 0.42f, 0.24f, 1.f}, kPlank{0.55f, 0.38f, 0.22f, 1.f}, kRed{0.86f, 0.16f, 0.14f, 1.f};
// The catcher's spot, from which the lawn, tree, fence and the crates' z are placed. The side
// walls and the crates' x are plain numbers around it, so moving it in x means moving those too.
constexpr glm::vec3 kCatcher{19.5f, 0.f, 42.f};

struct FruitKind { const char* name; float speed; };
constexpr FruitKind kFruit[] = {{"Apple", 3.5f}, {"Pear", 3.75f}, {"Banana", 4.f}, {"Cherry", 3.5f}, {"Grape", 3.75f}};

// Builds a fruit about its own origin by name. A name without a branch ends in the last one and
// comes out as grapes, so a new entry in kFruit needs a branch here.
ShapeBuilder FruitShape(const std::string& name) {
    ShapeBuilder s;
    const glm::vec4 stem{0.35f, 0.22f, 0.1f, 1.f}, leaf{0.3f, 0.62f, 0.22f, 1.f};
    if (name == "Apple") {
        s.Add(mv::Mesh::Sphere(0.34f, 14, 10), Place({0, 0, 0}), kRed);
        s.Add(mv::Mesh::Cylinder(0.03f, 0.18f, 6), Place({0, 0.38f, 0}), stem);
        s.Add(mv::Mesh::Sphere(0.1f, 8, 6), Place({0.1f, 0.42f, 0}, {0, 0, 40}, {1.6f, 0.5f, 0.9f}), leaf);
    } else if (name == "Pear") {
        const glm::vec4 pear{0.66f, 0.8f, 0.26f, 1.f};
        s.Add(mv::Mesh::Sphere(0.32f, 14, 10), Place({0, -0.08f, 0}), pear);
        s.Add(mv::Mesh::Sphere(0.2f, 12, 8), Place({0, 0.24f, 0}), pear);
        s.Add(mv::Mesh::Cylinder(0.03f, 0.2f, 6), Place({0, 0.48f, 0}), stem);
    } else if (name == "Banana") {
        const glm::vec4 yellow{0.98f, 0.84f, 0.24f, 1.f};
        // Leaning 55 degrees each way, the halves have their inner ends near y -0.1, where the
        // small ball hides the joint.
        s.Add(mv::Mesh::Capsule(0.11f, 0.5f, 10), Place({-0.16f, 0.05f, 0}, {0, 0, 55}), yellow);
        s.Add(mv::Mesh::Capsule(0.11f, 0.5f, 10), Place({0.16f, 0.05f, 0}, {0, 0, -55}), yellow);
        s.Add(mv::Mesh::Sphere(0.12f, 10, 8), Place({0, -0.1f, 0}), yellow);
        s.Add(mv::Mesh::Cylinder(0.04f, 0.1f, 6), Place({0.36f, 0.24f, 0}), stem);
    } else if (name == "Cherry") {
        const glm::vec4 cherry{0.7f, 0.06f, 0.12f, 1.f};
        s.Add(mv::Mesh::Sphere(0.17f, 12, 8), Place({-0.15f, -0.12f, 0}), cherry);
        s.Add(mv::Mesh::Sphere(0.17f, 12, 8), Place({0.15f, -0.1f, 0}), cherry);
        // The 20 degree leans bring the upper ends of both stalks together near x 0, y 0.35.
        s.Add(mv::Mesh::Cylinder(0.02f, 0.4f, 6), Place({-0.07f, 0.16f, 0}, {0, 0, -20}), leaf);
        s.Add(mv::Mesh::Cylinder(0.02f, 0.4f, 6), Place({0.08f, 0.16f, 0}, {0, 0, 20}), leaf);
    } else {
        const glm::vec4 grape{0.46f, 0.22f, 0.62f, 1.f};
        const glm::vec3 berries[] = {{-0.14f, 0.16f, 0}, {0, 0.18f, 0.06f}, {0.14f, 0.16f, 0}, {-0.08f, 0, 0.04f},
                                     {0.08f, 0, 0.04f},  {0, -0.16f, 0.02f}, {0, 0.02f, -0.1f}};
        for (glm::vec3 b : berries) s.Add(mv::Mesh::Sphere(0.11f, 10, 8), Place(b), grape);
        s.Add(mv::Mesh::Cylinder(0.025f, 0.16f, 6), Place({0, 0.33f, 0}), stem);
    }
    return s;
}

// The effects and faces the fruit share. They show on the catcher, so a fruit can make him react
// without having to look them up.
struct CatcherFx {
    std::vector<mv::Ref<mv::ParticleSystem>> happy, sad;
    mv::Ref<mv::ParticleSystem> caught;
    mv::Ref<mv::MeshRenderer> face;
    std::shared_ptr<mv::Sprite> eyeHappy, mouthHappy, eyeSad, mouthSad;
};

mv::PrefabRef FruitPrefab(const FruitKind& kind, const CatcherFx& fx) {
    // Name and speed are copied out of the reference, and the lambda copies fx, because the prefab
    // outlives the caller's locals.
    std::string name = kind.name;
    float speed = kind.speed;
    return mv::MakePrefab(name, [name, speed, fx](GameObject& root) {
        auto* collider = root.AddComponent<mv::SphereCollider>();
        collider->radius = 0.45f;
        collider->isTrigger = true;
        auto* body = root.AddComponent<mv::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        GameObject* model = Node("Model", &root.transform());
        // Enlarges the model alone: an apple becomes 0.34 * 1.5 = 0.51 in radius while the trigger
        // on the root stays at 0.45.
        model->transform().SetLocalScale(glm::vec3(1.5f));
        FruitShape(name).ApplyTo(*model);
        auto* fruit = root.AddComponent<MevaltObstacle>();
        fruit->speed = speed;
        fruit->model = model;
        fruit->EmojiHappy = fx.happy;
        fruit->EmojiSad = fx.sad;
        fruit->FXVictim = fx.caught;
        fruit->Face = fx.face;
        fruit->EyeHappy = fx.eyeHappy;
        fruit->MouthHappy = fx.mouthHappy;
        fruit->EyeSad = fx.eyeSad;
        fruit->MouthSad = fx.mouthSad;
        fruit->TriggerLand = Burst("TriggerLand", &root.transform(), {0.f, -0.2f, 0.f}, {0.9f, 0.8f, 0.5f, 1.f}, 0.16f, 18, 2.f);
    });
}

ShapeBuilder FruitTree() {
    ShapeBuilder s;
    s.Add(mv::Mesh::Cylinder(0.55f, 10.f, 10), Place({0, 5.f, 0}), kBark);
    s.Add(mv::Mesh::Cylinder(0.22f, 4.f, 8), Place({-1.6f, 9.6f, 0}, {0, 0, 40}), kBark);
    s.Add(mv::Mesh::Cylinder(0.22f, 4.f, 8), Place({1.6f, 9.8f, 0}, {0, 0, -40}), kBark);
    const glm::vec3 crowns[] = {{0, 13.4f, 0}, {-3.4f, 12.6f, 0.6f}, {3.4f, 12.6f, 0.6f}, {-1.8f, 15.4f, 0.4f},
                                {1.8f, 15.6f, 0.4f}, {0, 11.2f, 1.f}};
    // The first crown is the largest. The lowest one reaches down to 11.2 - 2.7 = 8.5, below the
    // trunk's top at 10, so wood and leaves join.
    for (int i = 0; i < 6; ++i) s.Add(mv::Mesh::Sphere(i == 0 ? 3.4f : 2.7f, 16, 12), Place(crowns[i]), i % 2 ? kLeaves2 : kLeaves);
    const glm::vec3 hanging[] = {{-3.f, 11.f, -1.7f}, {2.4f, 11.4f, -1.9f}, {-0.6f, 12.f, -2.9f}, {4.6f, 13.f, -1.f},
                                 {-4.6f, 13.4f, -0.8f}, {1.f, 15.f, -2.f}, {-2.2f, 15.2f, -1.6f}};
    // These are decoration in the tree's own mesh, without collider or script; the fruit to catch
    // comes from FruitPrefab.
    for (glm::vec3 h : hanging) s.Add(mv::Mesh::Sphere(0.3f, 10, 8), Place(h), kRed);
    return s;
}

ShapeBuilder Fence(float length) {
    ShapeBuilder s;
    // Posts stand 1.5 apart; a length of 15 gives 11, from -7.5 to 7.5. The 0.01 keeps the last
    // post when rounding has pushed x slightly past the end. A length that is no multiple of 1.5
    // ends without a post.
    for (float x = -length / 2; x <= length / 2 + 0.01f; x += 1.5f)
        s.Add(mv::Mesh::Box({0.18f, 1.2f, 0.18f}), Place({x, 0.6f, 0}), kPlank);
    for (float y : {0.45f, 0.95f}) s.Add(mv::Mesh::Box({length, 0.12f, 0.08f}), Place({0, y, 0}), kPlank);
    return s;
}

ShapeBuilder FruitCrate(const glm::vec4& fruit) {
    ShapeBuilder s;
    s.Add(mv::Mesh::Box({1.1f, 0.6f, 0.8f}), Place({0, 0.3f, 0}), kPlank);
    // i % 3 is the column and i / 3 the row, so six fruit fill three by two. Their centres are
    // 0.06 above the crate's top at 0.6, so they look partly sunk into it.
    for (int i = 0; i < 6; ++i)
        s.Add(mv::Mesh::Sphere(0.18f, 10, 8), Place({-0.34f + 0.34f * (i % 3), 0.66f, -0.16f + 0.32f * (i / 3)}), fruit);
    return s;
}

// Lays out the play area around the catcher. The side walls' inner faces are at x 16.1 and 22.9,
// so a catcher of radius 0.45 can stand between about 16.55 and 22.45.
void Lawn(mv::Transform* root) {
    auto* grass = Node("Lawn", root, {kCatcher.x, 0.03f, kCatcher.z + 1.f})->AddComponent<mv::MeshRenderer>();
    grass->mesh = mv::Mesh::Cylinder(8.5f, 0.04f, 40);
    auto lawn = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    lawn->color = kLawn;
    grass->SetMaterial(lawn);
    // The ground the fruit falls on.
    GameObject* land = Node("Land", root, {kCatcher.x, -0.25f, kCatcher.z});
    // The box is centred at -0.25 and 0.5 high, so its top is at y 0, level with the catcher's
    // feet; the grass disc above it gets no collider.
    land->AddComponent<mv::BoxCollider>()->size = {16.f, 0.5f, 14.f};
    // Low walls keep the catcher on the lawn under the tree.
    for (float x : {15.9f, 23.1f}) Node("Edge", root, {x, 1.5f, kCatcher.z})->AddComponent<mv::BoxCollider>()->size = {0.4f, 3.f, 6.f};
    Prop("FruitTree", root, FruitTree(), {kCatcher.x, 0.f, kCatcher.z + 3.4f});
    Prop("Fence", root, Fence(15.f), {kCatcher.x, 0.f, kCatcher.z + 6.5f});
    Prop("Crate", root, FruitCrate(kRed), {14.6f, 0.f, kCatcher.z + 1.2f}, 20.f);
    Prop("Crate", root, FruitCrate({0.98f, 0.84f, 0.24f, 1.f}), {24.4f, 0.f, kCatcher.z + 1.6f}, -15.f);
}

std::shared_ptr<mv::Sprite> FaceSprite(const std::shared_ptr<mv::Texture>& t) { return mv::Sprite::FromTexture(t); }
}  // namespace

// The scenery is a root of its own and stays switched on, so turning a game's set off leaves the
// orchard standing.
GameObject* BuildOrchardScenery() {
    GameObject* scenery = Node("Orchard", nullptr);
    Lawn(&scenery->transform());
    return scenery;
}

// The catcher doubles as the set: script, effects and canvas are tied to him, and he is what
// am.Bodyguard switches. fx has to be filled before the fruit prefabs are made, because they copy
// it.
void BuildBodyguardSet(ActionManager& am) {
    BuildOrchardScenery();

    GameObject* catcher = Figure(StoryFigures::VillagerPrefab(2), "Bodyguard", nullptr, kCatcher, 180.f);
    auto* cc = catcher->AddComponent<mv::CharacterController>();
    cc->radius = 0.45f;
    cc->height = 1.9f;
    cc->center = {0.f, 1.f, 0.f};
    // A trigger of its own for catching, spanning y 1.2 to 1.8, apart from the controller that
    // collides with the walls.
    GameObject* victim = Node("Victim", &catcher->transform(), {0.f, 1.5f, 0.f});
    auto* box = victim->AddComponent<mv::BoxCollider>();
    box->size = {1.2f, 0.6f, 1.4f};
    box->isTrigger = true;

    CatcherFx fx;
    // This is the figure's root, not the Head part, so effect heights such as 2.4 are measured
    // from his feet.
    mv::Transform* head = &catcher->transform();
    fx.happy = {Burst("Hearts", head, {0.f, 2.4f, 0.f}, {1.f, 0.42f, 0.6f, 1.f}, 0.2f),
                Burst("Stars", head, {0.f, 2.4f, 0.f}, {1.f, 0.86f, 0.3f, 1.f}, 0.18f)};
    fx.sad = {Burst("Tears", head, {0.f, 2.3f, 0.f}, {0.45f, 0.68f, 1.f, 1.f}, 0.16f),
              Burst("Gloom", head, {0.f, 2.3f, 0.f}, {0.5f, 0.5f, 0.6f, 1.f}, 0.24f)};
    fx.caught = Burst("Caught", head, {0.f, 1.6f, 0.f}, {0.6f, 1.f, 0.6f, 1.f}, 0.14f, 30, 3.f);
    // Without a Head the face reference stays empty and the build goes on.
    if (GameObject* h = Figure::Part(*catcher, "Head")) fx.face = h->GetComponent<mv::MeshRenderer>();
    fx.eyeHappy = FaceSprite(ArtLibrary::StoryFace("EyeHappy"));
    fx.mouthHappy = FaceSprite(ArtLibrary::StoryFace("MouthHappy"));
    fx.eyeSad = FaceSprite(ArtLibrary::StoryFace("EyeSad"));
    fx.mouthSad = FaceSprite(ArtLibrary::StoryFace("MouthSad"));

    auto* game = catcher->AddComponent<Bodyguard>();
    game->thisObject = catcher;
    game->Victim = catcher;
    game->animatorVictim = catcher->GetComponent<mv::Animator>();
    for (const FruitKind& kind : kFruit) game->Fruit.push_back(FruitPrefab(kind, fx));

    mv::Transform* ui = &SetCanvas("BodyguardUI", catcher, 20)->transform();
    GameObject* hand = nullptr;
    game->Tutorial = TutorialPanel("Tutorial", ui, "Drag left and right to catch the fruit!", hand)->gameObject();
    game->Hand = hand;
    // The same hand serves both fields; it is read after TutorialPanel has filled it in.
    game->Tut = hand;
    catcher->SetActive(false);
    am.Bodyguard = catcher;
}

namespace {
// Centred on the middle of the handle, so a spin turns about there rather than about the blade.
ShapeBuilder AxeShape() {
    ShapeBuilder s;
    s.Add(mv::Mesh::Box({0.12f, 1.1f, 0.12f}), Place({0, 0, 0}), kPlank);
    s.Add(mv::Mesh::Box({0.5f, 0.36f, 0.06f}), Place({0.22f, 0.38f, 0}), {0.78f, 0.8f, 0.84f, 1.f});
    return s;
}

// Lies flat with its axis along Y, facing up to the falling axes. The rim ring has the disc's
// radius of 0.85, and the small middle cylinder reaches 0.04 + 0.11 = 0.15, above the disc's 0.08.
ShapeBuilder ShieldShape() {
    ShapeBuilder s;
    s.Add(mv::Mesh::Cylinder(0.85f, 0.16f, 24), Place({0, 0, 0}), {0.5f, 0.32f, 0.18f, 1.f});
    s.Add(Torus(0.85f, 0.08f, 24, 6), Place({0, 0, 0}), {0.75f, 0.72f, 0.7f, 1.f});
    s.Add(mv::Mesh::Cylinder(0.22f, 0.22f, 12), Place({0, 0.04f, 0}), {0.98f, 0.72f, 0.28f, 1.f});
    return s;
}

mv::PrefabRef AxePrefab() {
    return mv::MakePrefab("Axe", [](GameObject& root) {
        auto* c = root.AddComponent<mv::BoxCollider>();
        // The depth of 0.4 is far more than the blade's 0.06, so an axe slightly off in z still
        // makes contact.
        c->size = {0.6f, 1.1f, 0.4f};
        c->isTrigger = true;
        auto* body = root.AddComponent<mv::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        AxeShape().ApplyTo(*Node("Model", &root.transform()));
        root.AddComponent<FallingAxe>();
    });
}
}  // namespace

// Returns the set switched off and does not store it in the manager, so the caller picks the
// moment to switch it on; the showcase sets health and time first.
GameObject* BuildGuardianSet(ActionManager&) {
    GameObject* set = Node("Guardian", nullptr);
    GameObject* runner = Figure(StoryFigures::VillagerPrefab(0), "Runner", &set->transform(), {19.f, 0.f, 40.f}, 90.f);
    GameObject* victim = Node("Victim", &runner->transform(), {0.f, 1.f, 0.f});
    auto* box = victim->AddComponent<mv::BoxCollider>();
    box->size = {0.9f, 2.f, 0.9f};
    box->isTrigger = true;
    // On the runner's line at z 40 and 3.4 up, so it can come between him and what falls from
    // above.
    GameObject* shield = Node("Shield", &set->transform(), {21.f, 3.4f, 40.f});
    Prop("Model", &shield->transform(), ShieldShape(), {0.f, 0.f, 0.f});
    auto* cc = shield->AddComponent<mv::CharacterController>();
    cc->radius = 0.85f;
    // Twice the radius, which makes the capsule a sphere as wide as the shield's disc.
    cc->height = 1.7f;
    auto* game = shield->AddComponent<Guardian>();
    game->thisObject = set;
    game->Victim = runner;
    game->shield = shield;
    game->weapon = AxePrefab();
    mv::Transform* ui = &SetCanvas("GuardianUI", set, 20)->transform();
    game->CloseBtn = StartCard(ui, "Bodyguard", "Drag the shield to block the axes!");
    set->SetActive(false);
    return set;
}

}  // namespace moonvale::rolegames
