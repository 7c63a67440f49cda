// The role-action scene's world: a night village square with cottages, trees,
// lanterns and the moon, villagers asleep around the well (the intro set
// ActionObj), the views of every role and the Seer's paintings.
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/SeerScenes.h"
#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "content/scenes/RoleActionParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "game/roles/ActionManager.h"

namespace moonvale::roleaction {
namespace {
using mv::GameObject;

constexpr glm::vec4 kGrass{0.16f, 0.27f, 0.22f, 1.f};
constexpr glm::vec4 kStone{0.3f, 0.3f, 0.36f, 1.f};
constexpr glm::vec4 kWall{0.78f, 0.7f, 0.58f, 1.f};
constexpr glm::vec4 kWood{0.42f, 0.28f, 0.18f, 1.f};
constexpr glm::vec4 kRoof{0.55f, 0.2f, 0.2f, 1.f};
constexpr glm::vec4 kRoof2{0.28f, 0.32f, 0.5f, 1.f};
// Shared by the cottage windows and the lantern globes, so both keep the same warm tint.
constexpr glm::vec4 kWindow{1.f, 0.82f, 0.42f, 1.f};
constexpr glm::vec4 kLeaf{0.14f, 0.36f, 0.26f, 1.f};
constexpr glm::vec4 kLeaf2{0.1f, 0.3f, 0.3f, 1.f};
constexpr glm::vec4 kMoon{1.f, 0.95f, 0.76f, 1.f};

// Sets the night sky and moonlight while the scene is loaded and gives the
// previous sky back when it goes.
class NightSky : public mv::Component {
public:
    void OnEnable() override {
        // The old values must be saved before the new ones are set, or OnDisable would give back
        // the night itself. They are read afresh at each enable.
        previousSky_ = mv::RenderSettings::skybox;
        previousAmbient_ = mv::Light::ambient;
        mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.03f, 0.04f, 0.14f, 1}, {0.2f, 0.2f, 0.38f, 1});
        mv::Light::ambient = {0.32f, 0.34f, 0.5f};
    }
    void OnDisable() override {
        // Puts back what the last OnEnable saved, overwriting changes made to the sky or ambient
        // light in between.
        mv::RenderSettings::skybox = previousSky_;
        mv::Light::ambient = previousAmbient_;
    }

private:
    std::shared_ptr<mv::Material> previousSky_;
    glm::vec3 previousAmbient_{0.f};
};

// The position is local to the parent and the yaw is in degrees. The shape is only read, so one
// shape can serve many objects.
GameObject* Solid(const char* name, mv::Transform* parent, const ShapeBuilder& shape, glm::vec3 position, float yaw = 0.f) {
    GameObject* go = Child(name, parent, position);
    go->transform().SetEulerAngles({0.f, yaw, 0.f});
    shape.ApplyTo(*go);
    return go;
}

ShapeBuilder Cottage(bool blueRoof) {
    ShapeBuilder s;
    // Shapes are centred on their place, so a wall 3 high sits at 1.5 to stand on the ground. The
    // roof is 2.4 high at 4.2, so its base meets the wall top at 3.
    s.Add(mv::Mesh::Box({4.f, 3.f, 3.6f}), Place({0, 1.5f, 0}), kWall);
    // A cone with four sides is a pyramid, and the 45 degree turn brings its corners over those of
    // the walls.
    s.Add(Cone(3.4f, 2.4f, 4), Place({0, 4.2f, 0}, {0, 45, 0}, {1.f, 1.f, 0.85f}), blueRoof ? kRoof2 : kRoof);
    // The front is local -z. The wall face is at -1.8 and the door reaches out to -1.87, so it
    // stands proud of the wall and does not flicker against it. The windows use the same depth.
    s.Add(mv::Mesh::Box({1.f, 1.8f, 0.1f}), Place({0, 0.9f, -1.82f}), kWood);
    for (float x : {-1.3f, 1.3f}) s.Add(mv::Mesh::Box({0.7f, 0.7f, 0.1f}), Place({x, 1.9f, -1.82f}), kWindow);
    s.Add(mv::Mesh::Box({0.5f, 1.4f, 0.5f}), Place({1.1f, 4.6f, 0.6f}), kStone);
    return s;
}

ShapeBuilder Tree(int variant) {
    ShapeBuilder s;
    // Gives 1, 1.25 or 1.5. For variant 2 the lower cone runs from 1.4, the trunk top, to 4.7, and
    // the upper one from 3.5 to 6.2, so the cones overlap at each size.
    float h = 1.f + 0.25f * (variant % 3);
    s.Add(mv::Mesh::Cylinder(0.22f, 1.4f, 8), Place({0, 0.7f, 0}), kWood);
    s.Add(Cone(1.4f * h, 2.2f * h, 10), Place({0, 1.4f + 1.1f * h, 0}), variant % 2 ? kLeaf : kLeaf2);
    s.Add(Cone(1.05f * h, 1.8f * h, 10), Place({0, 1.4f + 2.3f * h, 0}), variant % 2 ? kLeaf : kLeaf2);
    return s;
}

ShapeBuilder Well() {
    ShapeBuilder s;
    s.Add(mv::Mesh::Cylinder(1.3f, 0.9f, 16), Place({0, 0.45f, 0}), kStone);
    // The stone cylinder is solid and ends at 0.9, so the water is a thin disc on top of it, from
    // 0.895 to 0.945. Any lower and the stone would hide it.
    s.Add(mv::Mesh::Cylinder(1.05f, 0.05f, 16), Place({0, 0.92f, 0}), {0.1f, 0.16f, 0.3f, 1.f});
    for (float x : {-1.1f, 1.1f}) s.Add(mv::Mesh::Box({0.16f, 2.2f, 0.16f}), Place({x, 1.6f, 0}), kWood);
    s.Add(Cone(1.7f, 0.9f, 4), Place({0, 3.1f, 0}, {0, 45, 0}), kRoof);
    return s;
}

void Lantern(mv::Transform* parent, glm::vec3 at) {
    ShapeBuilder post;
    post.Add(mv::Mesh::Cylinder(0.08f, 2.6f, 8), Place({0, 1.3f, 0}), {0.15f, 0.15f, 0.18f, 1.f});
    post.Add(mv::Mesh::Box({0.36f, 0.08f, 0.36f}), Place({0, 2.62f, 0}), {0.15f, 0.15f, 0.18f, 1.f});
    GameObject* lantern = Solid("Lantern", parent, post, at);
    // A separate object because the globe needs an unlit material while the post is shaded. It
    // just looks bright; no light component is added.
    GameObject* glow = Child("Glow", &lantern->transform(), {0.f, 2.85f, 0.f});
    auto* r = glow->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Sphere(0.24f, 10, 8);
    r->SetMaterial(Glow(kWindow));
}

void Ground(mv::Transform* root) {
    GameObject* ground = Child("Ground", root);
    auto* r = ground->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane({140.f, 140.f});
    r->SetMaterial(Lit(kGrass));
    // A disc 0.04 thick centred at 0.02 rests on the grass with its top at 0.04, clear of the
    // ground plane. The yards use the same height, and lie far enough from the square not to
    // overlap it.
    GameObject* square = Child("Square", root, {0.f, 0.02f, 0.f});
    auto* s = square->AddComponent<mv::MeshRenderer>();
    s->mesh = mv::Mesh::Cylinder(11.f, 0.04f, 32);
    s->SetMaterial(Lit(kStone));
    for (glm::vec3 p : {kWolfTarget, kWitchPlace}) {
        // Takes only x and z from the place, since kWolfTarget is 0.2 above the ground and would
        // lift the yard with it.
        GameObject* yard = Child("Yard", root, {p.x, 0.02f, p.z});
        auto* y = yard->AddComponent<mv::MeshRenderer>();
        y->mesh = mv::Mesh::Cylinder(4.5f, 0.04f, 24);
        y->SetMaterial(Lit({0.36f, 0.33f, 0.36f, 1.f}));
    }
}

void Houses(mv::Transform* root) {
    // Each roof colour is built once and reused for its cottages.
    const ShapeBuilder red = Cottage(false), blue = Cottage(true);
    struct Spot { glm::vec3 p; float yaw; bool blue; };
    const Spot spots[] = {
        {{-9, 0, 17}, 180, false}, {{9, 0, 18}, 190, true},   {{-17, 0, 7}, 120, true}, {{17, 0, 6}, 240, false},
        {{-18, 0, -10}, 70, false}, {{-26, 0, 36}, 180, true}, {{-40, 0, 24}, 100, false}, {{28, 0, -4}, 250, true},
        {{25, 0, -14}, 290, false}, {{-6, 0, 44}, 170, false}, {{7, 0, 44}, 190, true},  {{0, 0, -26}, 0, true},
    };
    for (const Spot& s : spots) Solid("Cottage", root, s.blue ? blue : red, s.p, s.yaw);
    // The well's centre, x 0 and z 2, is repeated as plain numbers in Lanterns and Sleepers. Move
    // all three together.
    Solid("Well", root, Well(), {0.f, 0.f, 2.f});
}

// The Bodyguard's orchard has its own fruit tree and a clear view of its lawn.
bool InOrchard(glm::vec3 p) { return glm::distance(glm::vec2(p.x, p.z), glm::vec2(19.5f, 40.f)) < 10.f; }

void Trees(mv::Transform* root) {
    const ShapeBuilder trees[3] = {Tree(0), Tree(1), Tree(2)};
    for (int i = 0; i < 26; ++i) {
        // Each step is 0.2417 of a turn, about 87 degrees, so successive trees land on different
        // sides and the ring fills in gradually. Nothing is random: tree 0 stands at (30, 8) and
        // tree 1 near (2, 45.7) in every build.
        float a = i * 0.2417f * 6.2832f;
        // Varies between 30 and 38, so the trees do not form a neat circle.
        float radius = 30.f + 8.f * std::fabs(std::sin(i * 1.3f));
        const glm::vec3 at{radius * std::cos(a), 0.f, 8.f + radius * std::sin(a)};
        // The wolf's and the witch's views stay clear of trunks; the orchard has its own tree.
        if (glm::distance(at, kWolfTarget) < 13.f || glm::distance(at, kWitchPlace) < 9.f || InOrchard(at)) continue;
        Solid("Tree", root, trees[i % 3], at, i * 37.f);
    }
    // Placed by hand, so only the orchard test applies: (-19, 35) may stand about 7.4 from the
    // wolf's target, while (13, 40) is 6.5 from the orchard's centre and is left out. The & 1
    // picks tree 0 or 1 and also works for negative x; % 2 could give -1 and read outside the
    // array.
    for (glm::vec3 p : {glm::vec3(-37, 0, 34), glm::vec3(-19, 0, 35), glm::vec3(-40, 0, 17), glm::vec3(27, 0, -9), glm::vec3(-13, 0, 40), glm::vec3(13, 0, 40)})
        if (!InOrchard(p)) Solid("Tree", root, trees[static_cast<int>(p.x) & 1], p);
}

void Lanterns(mv::Transform* root) {
    for (int i = 0; i < 6; ++i) {
        // 1.0472 is 60 degrees in radians, so six lanterns go evenly round the well. The 0.5 turns
        // the ring so that the first is near (10.1, 7.5).
        float a = i * 1.0472f + 0.5f;
        Lantern(root, {11.5f * std::cos(a), 0.f, 2.f + 11.5f * std::sin(a)});
    }
    // The -0.2 here and the -2.4 below cancel the heights of the wolf's target and the paintings,
    // so the posts stand on the ground.
    Lantern(root, kWolfTarget + glm::vec3(2.5f, -0.2f, 3.f));
    Lantern(root, kWitchPlace + glm::vec3(2.5f, 0.f, 1.5f));
    Lantern(root, kPaintingPlace + glm::vec3(-4.f, -2.4f, -1.f));
    Lantern(root, kPaintingPlace + glm::vec3(4.f, -2.4f, -1.f));
}

void MoonAndLight(mv::Transform* root) {
    GameObject* moon = Child("Moon", root, {-40.f, 70.f, 140.f});
    auto* r = moon->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Sphere(9.f, 24, 16);
    // Unlit, so the globe is evenly bright from every side. The moonlight is a separate object
    // with its own direction, so moving the globe does not change the lighting.
    r->SetMaterial(Glow(kMoon));
    GameObject* light = Child("Moonlight", root);
    light->transform().SetEulerAngles({48.f, 160.f, 0.f});
    auto* l = light->AddComponent<mv::Light>();
    l->color = {0.72f, 0.78f, 1.f};
    l->intensity = 0.95f;
    // Sits on the village root, so disabling the village also gives the previous sky back.
    root->gameObject()->AddComponent<NightSky>();
}

// Villagers asleep around the well: the intro set, hidden at 7 s.
void Sleepers(ActionManager& am) {
    // A scene root of its own, not a child of the village, so hiding the sleepers leaves the
    // scenery in place.
    GameObject* obj = Child("ActionObj", nullptr);
    am.ActionObj = obj;
    for (int i = 0; i < 6; ++i) {
        float a = i * 1.0472f;
        glm::vec3 p{5.2f * std::cos(a), 0.f, 2.f + 5.2f * std::sin(a)};
        // The yaw of 0 is replaced straight away. In the product below the right-hand turn acts
        // first and tips the figure over; the left one then points it at the well. The direction
        // cannot be zero, as each sleeper is 5.2 from the well's centre.
        GameObject* v = Figure(StoryFigures::VillagerPrefab(i), "Sleeper", &obj->transform(), p, 0.f);
        // Lying on the back, feet towards the well.
        v->transform().SetRotation(mv::Transform::LookRotation(glm::normalize(glm::vec3(-p.x, 0.f, 2.f - p.z))) *
                                   mv::Transform::FromEuler({-90.f, 0.f, 0.f}));
        // The tipped body lies along its own upright axis, so at height 0 half of it would sink
        // into the ground.
        v->transform().SetPosition(p + glm::vec3(0.f, 0.3f, 0.f));
    }
}

// With no parent the place is a world position, and it has to be set before LookAt, which aims
// from there. Views start disabled, and those built here share priority 20, so which one is
// enabled decides the picture.
mv::VirtualCamera* View(const char* name, glm::vec3 from, glm::vec3 at, float fov, int priority = 20) {
    GameObject* go = Child(name, nullptr, from);
    go->transform().LookAt(at);
    auto* vc = go->AddComponent<mv::VirtualCamera>();
    vc->fieldOfView = fov;
    vc->priority = priority;
    vc->SetEnabled(false);
    return vc;
}

// One framed painting: the place the Seer's search shows, as its thumbnail does.
std::shared_ptr<mv::Texture> PaintingTexture(int variant) { return SeerScenes::Picture(variant); }
}  // namespace

// Makes a new material on each call, so changing one object's colour leaves the others alone.
std::shared_ptr<mv::Material> Lit(glm::vec4 colour) {
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->color = colour;
    return m;
}

// Unlit, so the colour stays at full strength in the dark scene, as the moon, lantern globes and
// paintings need.
std::shared_ptr<mv::Material> Glow(glm::vec4 colour) {
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Unlit);
    m->color = colour;
    return m;
}

GameObject* Child(const char* name, mv::Transform* parent, glm::vec3 position) {
    GameObject* go = GameObject::Create(name);
    // Attached with false and then given a local position, so the place counts from the parent. A
    // child at zero under the Wolf set stands at kWolfTarget.
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(position);
    return go;
}

GameObject* Figure(const mv::PrefabRef& prefab, const char* name, mv::Transform* parent, glm::vec3 position, float yaw) {
    GameObject* go = mv::Instantiate(prefab, parent);
    go->SetName(name);
    // World space, unlike Child, so callers pass full places even under a parent that has been
    // moved.
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles({0.f, yaw, 0.f});
    // Callers fetch this animator from the figure later, so it has to be added here.
    go->AddComponent<mv::Animator>()->SetController(mv::AnimatorController::Figure());
    return go;
}

void BuildVillage(ActionManager& am) {
    GameObject* village = Child("Village", nullptr);
    Ground(&village->transform());
    Houses(&village->transform());
    Trees(&village->transform());
    Lanterns(&village->transform());
    MoonAndLight(&village->transform());
    Sleepers(am);
}

void BuildCameras(ActionManager& am) {
    am.ActionCamera = View("ActionCamera", {0.f, 19.f, -21.f}, {0.f, 0.f, 5.f}, 60.f);
    am.ActionCameraWolf = View("ActionCameraWolf", {-4.f, 18.f, -20.f}, {0.f, 0.f, 5.f}, 60.f);
    // From the side, so the wolf's run and its victim share the view.
    am.WolfCamera = View("WolfCamera", kWolfTarget + glm::vec3(-9.f, 4.f, -3.5f), kWolfTarget + glm::vec3(0.f, 0.6f, -0.6f), 55.f);
    // Aims at z -9.4, halfway between the witch at -8 and her victim at -10.8, so both share the
    // view.
    am.WitchCamera = View("WitchCamera", kWitchPlace + glm::vec3(-9.5f, 3.8f, -1.4f), kWitchPlace + glm::vec3(0.f, 1.1f, -1.4f), 55.f);
    // Looks along x 19.5, the middle of the circle InOrchard keeps free of trees. Change the two
    // together.
    am.BodyguardCamera = View("BodyguardCamera", {19.5f, 6.6f, 31.f}, {19.5f, 6.3f, 42.f}, 70.f);
    am.HunterCamera = View("HunterCamera", {12.f, 6.f, 26.f}, {6.f, 1.f, 36.f}, 50.f);
    // Stands 14 units away on the -z side, the side the canvases are on.
    am.SeerCamera = View("SeerCamera", kPaintingPlace + glm::vec3(0.f, 0.2f, -14.f), kPaintingPlace, 60.f);
}

void BuildPictures(ActionManager& am) {
    GameObject* gallery = Child("Gallery", nullptr, kPaintingPlace);
    ShapeBuilder easel;
    // The legs are centred 0.8 below the paintings' middle at 2.4 and lean by 8 degrees, so their
    // feet end slightly under the ground rather than floating.
    easel.Add(mv::Mesh::Box({0.14f, 3.4f, 0.14f}), Place({-1.1f, -0.8f, 0.3f}, {-8, 0, 0}), kWood);
    easel.Add(mv::Mesh::Box({0.14f, 3.4f, 0.14f}), Place({1.1f, -0.8f, 0.3f}, {-8, 0, 0}), kWood);
    Solid("Easel", &gallery->transform(), easel, {0.f, 0.f, 0.f});
    for (int i = 0; i < 4; ++i) {
        // The four pictures share one place on the easel and start hidden, so they are meant to be
        // shown one at a time.
        GameObject* set = Child(("Picture" + std::to_string(i)).c_str(), &gallery->transform());
        ShapeBuilder frame;
        // The frame's front is at z 0.02 and the canvas at -0.01, so the canvas lies just before
        // it without flicker. At 2.2 square it leaves a border of 0.5 at the sides and 0.15 above
        // and below.
        frame.Add(mv::Mesh::Box({3.2f, 2.5f, 0.16f}), Place({0, 0, 0.1f}), {0.72f, 0.52f, 0.2f, 1.f});
        Solid("Frame", &set->transform(), frame, {0.f, 0.f, 0.f});
        GameObject* canvas = Child("Canvas", &set->transform(), {0.f, 0.f, -0.01f});
        auto* r = canvas->AddComponent<mv::MeshRenderer>();
        r->mesh = mv::Mesh::Quad({2.2f, 2.2f});
        // White leaves the painting's own colours as they are. Each picture needs its own
        // material, since each has its own texture.
        auto m = Glow(glm::vec4(1.f));
        m->mainTexture = PaintingTexture(i);
        r->SetMaterial(m);
        set->SetActive(false);
        // Pushed in order, so the index in am.Picture is also the variant given to
        // PaintingTexture.
        am.Picture.push_back(set);
    }
}

}  // namespace moonvale::roleaction
