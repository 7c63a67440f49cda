// The Hunter's forest road: x -92 to -56, z 0 to 125, the wolf's den at z 118
// ("Destination"); the hunter (tag "Player": cowboy hat, pitchfork) and the
// story wolf ("Wolf"); crates of six planks, spikes and spring pads placed on
// candidate points by the track dresser; the end poses.
#include <string>
#include <vector>

#include "content/rig/Figure.h"
#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "content/roles/RoleGameKit.h"
#include "content/roles/RoleGameSets.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/Obstacle.h"
#include "game/movement/Player.h"
#include "game/movement/RandomPosition.h"
#include "game/roles/ActionManager.h"
#include "game/roles/Hunter.h"

namespace moonvale::rolegames {
namespace {
using mv::GameObject;

constexpr glm::vec4 kDirt{0.42f, 0.33f, 0.22f, 1.f}, kVerge{0.14f, 0.26f, 0.17f, 1.f}, kCrate{0.62f, 0.43f, 0.22f, 1.f};
constexpr glm::vec4 kCrateDark{0.45f, 0.3f, 0.15f, 1.f}, kSteel{0.72f, 0.74f, 0.8f, 1.f}, kRock{0.34f, 0.33f, 0.36f, 1.f};
constexpr glm::vec4 kPine{0.1f, 0.28f, 0.2f, 1.f}, kPine2{0.08f, 0.22f, 0.2f, 1.f}, kBark{0.36f, 0.24f, 0.15f, 1.f};
// Where the chase ends along z. The last obstacle point is at 24 + 23 * 3.7 = 109.1, so wider
// spacing there can push obstacles past the goal.
constexpr float kDen = 118.f;

std::shared_ptr<mv::Material> LitColour(glm::vec4 c) {
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->color = c;
    return m;
}

void Flat(const std::string& name, mv::Transform* root, glm::vec3 centre, glm::vec2 size, glm::vec4 colour) {
    auto* r = Node(name, root, centre)->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane(size);
    r->SetMaterial(LitColour(colour));
}

// h scales the crown but not the trunk, which stays 2 high. With h = 1 the lower cone runs from
// 1.8 to 5.4 and the upper from 4.1 to 7.1, so trunk and tiers overlap without a gap.
ShapeBuilder Pine(float h) {
    ShapeBuilder s;
    s.Add(mv::Mesh::Cylinder(0.3f, 2.f, 8), Place({0, 1.f, 0}), kBark);
    s.Add(Cone(2.2f * h, 3.6f * h, 10), Place({0, 2.f + 1.6f * h, 0}), kPine);
    s.Add(Cone(1.6f * h, 3.f * h, 10), Place({0, 2.f + 3.6f * h, 0}), kPine2);
    return s;
}

ShapeBuilder DenShape() {
    ShapeBuilder s;
    s.Add(mv::Mesh::Sphere(6.f, 18, 12), Place({0, 0.5f, 3.f}, {0, 0, 0}, {1.6f, 0.9f, 1.f}), kRock);
    s.Add(mv::Mesh::Sphere(3.f, 16, 10), Place({-6.f, 0.f, 2.f}), kRock);
    s.Add(mv::Mesh::Sphere(2.6f, 16, 10), Place({6.5f, 0.f, 2.f}), kRock);
    // The near-black mouth is flattened to half depth, yet its front reaches z -2.4 - 1.3 = -3.7,
    // beyond the big rock's -3, so it shows on the side the runner comes from.
    s.Add(mv::Mesh::Sphere(2.6f, 16, 10), Place({0, 1.9f, -2.4f}, {0, 0, 0}, {1.f, 1.1f, 0.5f}), {0.04f, 0.04f, 0.06f, 1.f});
    for (float x : {-2.2f, 2.2f}) s.Add(Cone(0.35f, 1.f, 6), Place({x, 4.4f, -2.6f}, {180, 0, 0}), {0.92f, 0.9f, 0.82f, 1.f});
    return s;
}

ShapeBuilder Plank(glm::vec3 size) {
    ShapeBuilder s;
    s.Add(mv::Mesh::Box(size), Place({0, 0, 0}), kCrate);
    return s;
}

// A crate of six loose planks (front, back, left, right, top, and a cross brace).
mv::PrefabRef CratePrefab() {
    return mv::MakePrefab("Crate", [](GameObject& root) {
        root.SetTag("Obstacle");
        auto* zone = root.AddComponent<mv::BoxCollider>();
        zone->size = {1.8f, 1.6f, 1.6f};
        zone->center = {0.f, 0.8f, 0.f};
        zone->isTrigger = true;
        auto* crate = root.AddComponent<Obstacle>();
        struct Piece { glm::vec3 at, size; };
        // The order is front, back, top, left, floor, right, with the front on the -z side the
        // hunter comes from. The same index picks the rigidbody field below, so reordering the
        // pieces changes which plank a field refers to.
        const Piece pieces[6] = {{{0, 0.8f, -0.75f}, {1.6f, 1.5f, 0.12f}}, {{0, 0.8f, 0.75f}, {1.6f, 1.5f, 0.12f}},
                                 {{0, 1.6f, 0}, {1.6f, 0.12f, 1.6f}},       {{-0.75f, 0.8f, 0}, {0.12f, 1.5f, 1.4f}},
                                 {{0, 0.06f, 0}, {1.6f, 0.12f, 1.6f}},      {{0.75f, 0.8f, 0}, {0.12f, 1.5f, 1.4f}}};
        mv::Ref<mv::Rigidbody>* slots[6] = {&crate->rigidbody0, &crate->rigidbody1, &crate->rigidbody2,
                                            &crate->rigidbody3, &crate->rigidbody4, &crate->rigidbody5};
        for (int i = 0; i < 6; ++i) {
            GameObject* plank = Node("Plank" + std::to_string(i), &root.transform(), pieces[i].at);
            Plank(pieces[i].size).ApplyTo(*plank);
            // A resting crate is touched through its zone alone: a plank gets its
            // collider as it bursts (resting ones would be tested against each
            // other and the zone on every physics step).
            auto* c = plank->AddComponent<mv::BoxCollider>();
            c->size = pieces[i].size;
            c->SetEnabled(false);
            auto* body = plank->AddComponent<mv::Rigidbody>();
            // A kinematic body holds still under gravity and contact, so the crate keeps its form
            // while the flag is set.
            body->isKinematic = true;
            body->mass = 0.4f;
            *slots[i] = body;
        }
        ShapeBuilder brace;
        brace.Add(mv::Mesh::Box({0.16f, 2.f, 0.06f}), Place({0, 0.8f, -0.83f}, {0, 0, 45}), kCrateDark);
        brace.Add(mv::Mesh::Box({0.16f, 2.f, 0.06f}), Place({0, 0.8f, -0.83f}, {0, 0, -45}), kCrateDark);
        brace.ApplyTo(*root.transform().children()[0]->gameObject());
    });
}

// Carries the crate's tag but no Obstacle component, so code acting on the tag has to allow for
// its absence.
mv::PrefabRef SpikePrefab() {
    return mv::MakePrefab("Spikes", [](GameObject& root) {
        root.SetTag("Obstacle");
        auto* zone = root.AddComponent<mv::BoxCollider>();
        zone->size = {2.2f, 1.f, 0.9f};
        zone->center = {0.f, 0.5f, 0.f};
        zone->isTrigger = true;
        ShapeBuilder s;
        s.Add(mv::Mesh::Box({2.4f, 0.2f, 0.9f}), Place({0, 0.1f, 0}), {0.3f, 0.3f, 0.34f, 1.f});
        for (int i = 0; i < 5; ++i) s.Add(Cone(0.2f, 0.9f, 8), Place({-0.96f + i * 0.48f, 0.6f, 0}), kSteel);
        s.ApplyTo(*Node("Model", &root.transform()));
    });
}

// A spring pad, built with its up along +z: the dresser turns pads to (-90, 180, 0).
mv::PrefabRef PadPrefab() {
    return mv::MakePrefab("Pad", [](GameObject& root) {
        root.SetTag("Jump");
        auto* zone = root.AddComponent<mv::BoxCollider>();
        zone->size = {2.f, 2.f, 0.8f};
        zone->center = {0.f, 0.f, 0.4f};
        zone->isTrigger = true;
        ShapeBuilder s;
        // Cylinders and rings have their axis along Y, so 90 degrees about X lays them along z.
        // The layers stack from 0 to 0.67: base, two coils, red plate.
        s.Add(mv::Mesh::Cylinder(1.f, 0.16f, 20), Place({0, 0, 0.08f}, {90, 0, 0}), {0.25f, 0.25f, 0.3f, 1.f});
        s.Add(Torus(0.55f, 0.07f, 16, 6), Place({0, 0, 0.25f}, {90, 0, 0}), kSteel);
        s.Add(Torus(0.55f, 0.07f, 16, 6), Place({0, 0, 0.42f}, {90, 0, 0}), kSteel);
        s.Add(mv::Mesh::Cylinder(0.9f, 0.14f, 20), Place({0, 0, 0.6f}, {90, 0, 0}), {0.9f, 0.22f, 0.24f, 1.f});
        // A three-sided cone squashed to a fifth along z makes a flat arrow pointing to +y. Once
        // the dresser has turned the pad, that direction has become +z, the way the hunter runs.
        s.Add(Cone(0.4f, 0.5f, 3), Place({0, -0.2f, 0.72f}, {0, 0, 0}, {1.f, 1.f, 0.2f}), {0.6f, 0.95f, 0.3f, 1.f});
        s.ApplyTo(*Node("Model", &root.transform()));
    });
}

// Stages one ending: a win puts the wolf in its fall 2.2 from the hunter, a loss has it winning 9
// away. The pose is returned switched off, and Hunter is given both endings.
GameObject* EndPose(const std::string& name, mv::Transform* root, bool won) {
    GameObject* pose = Node(name, root);
    Look look{0, won ? 9 : 3, won ? 4 : 8, "HatCowboy", "", "", "HandPitchfork"};
    // This calls the function named Figure, which hides the class here; Figure::Dress below still
    // finds the class, since a name before :: is looked up among types and namespaces.
    GameObject* hunter = Figure(StoryFigures::VillagerPrefab(3), "Hunter", &pose->transform(), {0.f, 0.f, 0.f}, 180.f);
    Figure::Dress(*hunter, look);
    hunter->GetComponent<mv::Animator>()->SetBool(won ? "Win" : "Lose", true);
    GameObject* wolf = Figure(StoryFigures::WolfPrefab(), "WolfPose", &pose->transform(), {0.f, 0.f, won ? 2.2f : 9.f},
                              won ? 200.f : 180.f);
    wolf->GetComponent<mv::Animator>()->SetBool(won ? "Fall" : "Win", true);
    pose->SetActive(false);
    return pose;
}

// The pieces meet edge to edge: across x, -94 to -90, -90 to -78, -78 to -57 and -57 to -54, with
// the end strips filling z -2.5 to 0 and 125 to 127.5. Changing one width means moving its
// neighbours, or gaps and overlaps appear.
void Road(mv::Transform* root) {
    // Side by side, none under another: each pixel of the ground is shaded once.
    Flat("Forest", root, {-92.f, 0.015f, 62.5f}, {4.f, 130.f}, kVerge);
    Flat("Forest", root, {-55.5f, 0.015f, 62.5f}, {3.f, 130.f}, kVerge);
    Flat("Forest", root, {-73.5f, 0.015f, -1.25f}, {33.f, 2.5f}, kVerge);
    Flat("Forest", root, {-73.5f, 0.015f, 126.25f}, {33.f, 2.5f}, kVerge);
    Flat("Road", root, {-67.5f, 0.03f, 62.5f}, {21.f, 125.f}, kDirt);
    Flat("Verge", root, {-84.f, 0.025f, 62.5f}, {12.f, 125.f}, {0.2f, 0.32f, 0.2f, 1.f});
    // Sizes, offsets and turns come from the index, so the forest is the same on each build. One
    // row runs from z 4 to 123 and the other stands 3 further on, so the trees do not face each
    // other in pairs.
    for (int i = 0; i < 18; ++i) {
        float z = 4.f + i * 7.f;
        Prop("Pine", root, Pine(1.f + 0.2f * (i % 3)), {-55.f + (i % 2) * 1.2f, 0.f, z}, i * 40.f);
        Prop("Pine", root, Pine(1.1f + 0.15f * (i % 2)), {-91.f - (i % 2) * 1.5f, 0.f, z + 3.f}, i * 25.f);
    }
    Prop("Den", root, DenShape(), {-67.f, 0.f, kDen + 4.f});
    GameObject* goal = Node("Den", root, {-67.f, 1.f, kDen});
    goal->SetTag("Destination");
    auto* box = goal->AddComponent<mv::BoxCollider>();
    // A width of 40 around x -67 covers -87 to -47, more than the road's -78 to -57, so the runner
    // cannot pass beside the goal while on the road.
    box->size = {40.f, 3.f, 1.f};
    box->isTrigger = true;
}
}  // namespace

// Builds the whole chase and leaves it switched off in am.Hunter. The wolf and the hunter are made
// early, since the game script and the tutorial are then tied to them.
void BuildHunterSet(ActionManager& am) {
    GameObject* set = Node("Hunter", nullptr);
    mv::Transform* root = &set->transform();
    Road(root);

    GameObject* wolf = Figure(StoryFigures::WolfPrefab(), "Wolf", root, {-65.f, 0.f, 12.f}, 0.f);
    auto* wolfBody = wolf->AddComponent<mv::CapsuleCollider>();
    // A kinematic trigger reports contact without being pushed, which leaves the wolf's movement
    // to its script. It starts at z 12, ten ahead of the hunter.
    wolfBody->isTrigger = true;
    wolfBody->center = {0.f, 1.f, 0.f};
    auto* wolfRb = wolf->AddComponent<mv::Rigidbody>();
    wolfRb->isKinematic = true;
    wolfRb->useGravity = false;
    auto* criminal = wolf->AddComponent<CriminalRun>();
    criminal->animator = wolf->GetComponent<mv::Animator>();

    GameObject* hunterFig = Figure(StoryFigures::VillagerPrefab(3), "HunterRunner", root, {-67.f, 0.f, 2.f}, 0.f);
    Figure::Dress(*hunterFig, Look{0, 1, 0, "HatCowboy", "", "", "HandPitchfork"});
    hunterFig->SetTag("Player");
    auto* cc = hunterFig->AddComponent<mv::CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.9f;
    cc->center = {0.f, 1.f, 0.f};
    auto* player = hunterFig->AddComponent<Player>();
    player->animator = hunterFig->GetComponent<mv::Animator>();
    player->Criminal = criminal;
    criminal->player = player;
    // A node beside the hunter, not under him, so his turning does not swing the camera by itself.
    // Ahead sits 9 further on and 1 up; the camera follows the first and looks at the second.
    GameObject* lookAt = Node("LookAt", root, {-67.f, 0.f, 2.f});
    GameObject* ahead = Node("Ahead", &lookAt->transform(), {0.f, 1.f, 9.f});
    player->LookAt = lookAt;
    auto* trail = Burst("RunFast", &hunterFig->transform(), {0.f, 1.f, -0.4f}, {1.f, 0.85f, 0.3f, 1.f}, 0.16f, 0, 1.f);
    trail->looping = true;
    trail->playOnAwake = true;
    trail->rateOverTime = 40.f;
    // Off from the start: switching the object on starts the trail, because it plays on awake.
    trail->gameObject()->SetActive(false);
    player->RunFast = trail->gameObject();

    // The track dresser; the first pad is itself a pad.
    GameObject* track = Node("Track", root);
    auto* dresser = track->AddComponent<RandomPosition>();
    dresser->jump = mv::Instantiate(PadPrefab(), root);
    dresser->Box = CratePrefab();
    dresser->chong_nhon = SpikePrefab();
    // 5 and 12 share no factor, so k * 5 % 12 goes 0, 5, 10, 3, 8 and on through twelve lanes
    // before repeating. Neighbouring points thus lie at least 5 apart sideways, within x -72 to
    // -61.
    for (int k = 0; k < 24; ++k) dresser->ListPointObstacle.push_back({-72.f + static_cast<float>((k * 5) % 12), 0.f, 24.f + k * 3.7f});
    // The same trick with 7 and 10 uses each of ten lanes once, x -70 to -61, from z 20 to 103.7.
    for (int k = 0; k < 10; ++k) dresser->ListPointBonus.push_back({-70.f + static_cast<float>((k * 7) % 10), 0.f, 20.f + k * 9.3f});

    auto* hunter = set->AddComponent<Hunter>();
    hunter->WolfModel = criminal;
    hunter->HunterModel = player;
    hunter->WinObj = EndPose("WinObj", root, true);
    hunter->LoseObj = EndPose("LoseObj", root, false);

    mv::Transform* ui = &SetCanvas("HunterUI", set, 20)->transform();
    GameObject* hand = nullptr;
    player->Tut = TutorialPanel("Tut", ui, "Drag to steer! Pads speed you up, crates and spikes knock you down", hand)
                      ->gameObject();
    player->Hand = hand;

    // Without a camera the set is still built. From 5.5 up and 8 behind to a point 1 up and 9
    // ahead is 4.5 down over 17, a view tilted by about 15 degrees.
    if (mv::VirtualCamera* view = am.HunterCamera.get()) {
        view->follow = lookAt;
        view->followOffset = {0.f, 5.5f, -8.f};
        view->lookAt = ahead;
        view->fieldOfView = 62.f;
    }
    set->SetActive(false);
    am.Hunter = set;
}

}  // namespace moonvale::rolegames
