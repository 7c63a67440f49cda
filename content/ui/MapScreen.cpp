// The level map: a table-top village (hills, a winding path, a stone per level,
// houses and trees) under its own camera on a drag rig, drawn into a picture
// that fills the screen, and the points over the stones.
#include <cmath>
#include <string>

#include "content/art/Palette.h"
#include "content/rig/ShapeBuilder.h"
#include "content/ui/Screens.h"
#include "content/ui/SmallScreensKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ListPoint.h"
#include "game/ui/ManagerPoint.h"
#include "game/ui/MapUI.h"
#include "game/ui/TestMap.h"

namespace moonvale::screens {
using namespace ui;
using palette::Rgb;

namespace {
// The map stands far below the village so neither camera sees the other's scenery.
constexpr glm::vec3 kOrigin{0.f, -400.f, 0.f};
constexpr float kStep = 7.f;  // path length between two stones
// The rig stands this far short of the stone it shows. The start position, the drag bounds and
// MapUI all take the same value, so they agree on where a stone puts the rig.
constexpr glm::vec3 kRigOffset{0.f, 0.f, -2.5f};

// The path swings up to 7 units to either side and makes a full bend about every 7.4 stones. Stone
// 2 has sin(1.7), about 0.99, so it lies at x 6.94 and z 14. The slabs in BuildScenery repeat the
// 7 and the 0.85: change them in both places or the path misses its stones.
glm::vec3 StoneAt(int i) { return kOrigin + glm::vec3(7.f * std::sin(i * 0.85f), 0.35f, i * kStep); }

void Tree(ShapeBuilder& b, glm::vec3 at, float size) {
    b.Add(mv::Mesh::Cylinder(0.25f * size, 1.4f * size), Place(at + glm::vec3(0, 0.7f * size, 0)), Rgb(112, 76, 58));
    b.Add(Cone(1.2f * size, 2.6f * size), Place(at + glm::vec3(0, 2.4f * size, 0)), Rgb(56, 128, 84));
}

// The parts are given in the house's own space and multiplied by m, so the yaw turns them as one.
// The front wall is at z 1.2; the door and window are centred at 1.22 so that they show in front
// of it. Odd variants get the red roof, even ones the violet.
void House(ShapeBuilder& b, glm::vec3 at, float yaw, int variant) {
    const glm::mat4 m = Place(at, {0.f, yaw, 0.f});
    const glm::vec4 roof = variant % 2 ? Rgb(196, 84, 76) : Rgb(104, 92, 168);
    b.Add(mv::Mesh::Box({2.6f, 2.f, 2.4f}), m * Place({0, 1.f, 0}), Rgb(240, 222, 190));
    b.Add(Extrude({{-1.7f, 0.f}, {1.7f, 0.f}, {0.f, 1.4f}}, 2.8f), m * Place({0, 2.f, 0}), roof);
    b.Add(mv::Mesh::Box({0.7f, 1.1f, 0.1f}), m * Place({0, 0.55f, 1.22f}), Rgb(112, 76, 58));
    b.Add(mv::Mesh::Box({0.6f, 0.6f, 0.08f}), m * Place({0.8f, 1.3f, 1.22f}), Rgb(255, 214, 120));
}

// The scenery as one mesh: the table, the grass, hills, the path, stones, houses, trees.
void BuildScenery(mv::GameObject& world, int levels) {
    ShapeBuilder b;
    // Length is measured from the first stone to the last, so it is 0 for a single level; the
    // fixed margins below still give that one a table 30 units long.
    const float length = (levels - 1) * kStep;
    const float midZ = length * 0.5f;
    b.Add(mv::Mesh::Box({34.f, 2.f, length + 30.f}), Place(kOrigin + glm::vec3(0, -1.2f, midZ)), Rgb(150, 100, 66));
    b.Add(mv::Mesh::Box({31.f, 0.4f, length + 27.f}), Place(kOrigin + glm::vec3(0, -0.15f, midZ)), Rgb(120, 188, 96));
    // Each pass sets a hill on both sides, and the sides swap so that large and small alternate
    // along each edge. The spheres are flattened and sunk into the grass, which leaves only low
    // domes. A single level gets three passes, at z -8, 1 and 10.
    for (int i = 0; i * 9.f < length + 20.f; ++i) {
        const float z = i * 9.f - 8.f;
        const float side = i % 2 ? 1.f : -1.f;
        b.Add(mv::Mesh::Sphere(1.f), Place(kOrigin + glm::vec3(side * 13.f, -0.6f, z), {}, {5.f, 2.6f, 6.f}),
              Rgb(96, 166, 88));
        b.Add(mv::Mesh::Sphere(1.f), Place(kOrigin + glm::vec3(-side * 14.f, -0.8f, z + 4.f), {}, {4.f, 2.f, 4.5f}),
              Rgb(140, 196, 104));
    }
    // The path: small flat slabs from stone to stone.
    for (int i = 0; i + 1 < levels; ++i)
        for (int k = 0; k < 6; ++k) {
            // The same curve as the stones, taken at sixths of a step: halfway from stone 0 to
            // stone 1, t is 0.425, giving x 2.89 and z 3.5. Slabs are about 1.17 apart along z but
            // 1.4 deep, so they overlap into an unbroken path.
            const float t = (i + k / 6.f) * 0.85f;
            const glm::vec3 p = kOrigin + glm::vec3(7.f * std::sin(t), 0.06f, (i + k / 6.f) * kStep);
            // The cosine is the slope of the sine curve, so slabs turn most where the path crosses
            // the middle and lie straight at the outside of a bend.
            b.Add(mv::Mesh::Box({1.8f, 0.1f, 1.4f}), Place(p, {0.f, 20.f * std::cos(t), 0.f}), Rgb(226, 196, 140));
        }
    for (int i = 0; i < levels; ++i) {
        const glm::vec3 s = StoneAt(i);
        b.Add(mv::Mesh::Cylinder(1.3f, 0.5f, 20), Place(s - glm::vec3(0, 0.1f, 0)), Rgb(170, 168, 182));
        b.Add(mv::Mesh::Cylinder(1.0f, 0.2f, 20), Place(s + glm::vec3(0, 0.2f, 0)), Rgb(206, 204, 214));
        // Houses and trees beside the path, away from it.
        const float away = std::sin(i * 0.85f) > 0.f ? -1.f : 1.f;
        House(b, kOrigin + glm::vec3(s.x - kOrigin.x + away * 6.5f, 0.f, s.z - kOrigin.z + 1.5f), away * 25.f, i);
        Tree(b, kOrigin + glm::vec3(s.x - kOrigin.x - away * 5.f, 0.f, s.z - kOrigin.z - 2.f), 1.f + 0.2f * (i % 3));
        Tree(b, kOrigin + glm::vec3(away * 11.f, 0.f, s.z - kOrigin.z + 3.f), 1.2f);
    }
    // The shapes already include kOrigin, so the world object itself stays at zero; moving it
    // there too would count the offset twice.
    b.ApplyTo(world);
}

// Each point starts at the parent's top-left corner, since its place depends on where the camera
// sees the stone. Lock and Complete share one corner of the disc, so they are meant to show one at
// a time, and all three marks start off.
ListPoint* MakePoint(mv::Transform* parent, int n) {
    mv::RectTransform* rt = Box("Point_" + std::to_string(n), parent, kTopLeft, {0.f, 0.f}, {170.f, 170.f});
    auto* face = rt->gameObject()->AddComponent<mv::Image>();
    face->sprite = nullptr;
    face->color = glm::vec4(0.f);  // the point's own area takes the tap; its picture is "Point"
    rt->gameObject()->AddComponent<mv::Button>()->transition = mv::Button::Transition::Scale;
    auto* p = rt->gameObject()->AddComponent<ListPoint>();
    mv::Image* disc = Picture("Point", &rt->transform(), kCenter, {0.f, 0.f}, {150.f, 150.f}, "Soft", colour::Blue);
    disc->raycastTarget = false;
    p->Point = disc->gameObject();
    p->level = Outlined(Label("level", &rt->transform(), kCenter, {0.f, 4.f}, {140.f, 100.f}, 72.f, std::to_string(n)), 5.f);
    p->Lock = IconImage("Lock", &rt->transform(), kCenter, {52.f, -52.f}, 90.f, "Lock")->gameObject();
    p->Open = IconImage("Open", &rt->transform(), kCenter, {0.f, 92.f}, 80.f, "Star")->gameObject();
    p->Complete = IconImage("Complete", &rt->transform(), kCenter, {52.f, -52.f}, 90.f, "Check")->gameObject();
    for (mv::GameObject* mark : {p->Lock.get(), p->Open.get(), p->Complete.get()}) mark->SetActive(false);
    return p;
}
}  // namespace

MapUI* BuildMap(mv::Transform* screens, const std::vector<int>& levelIds) {
    // An empty list still gives one stone, labelled 1, so the lengths and bounds below are never
    // negative.
    const int levels = std::max<int>(1, static_cast<int>(levelIds.size()));
    mv::GameObject* world = mv::GameObject::Create("MapWorld");
    BuildScenery(*world, levels);
    mv::GameObject* rigGo = mv::GameObject::Create("TestMap");
    rigGo->transform().SetParent(&world->transform(), false);
    rigGo->transform().SetPosition(StoneAt(0) + kRigOffset);
    auto* rig = rigGo->AddComponent<TestMap>();
    mv::GameObject* camGo = mv::GameObject::Create("MapCamera");
    camGo->transform().SetParent(&rigGo->transform(), false);
    camGo->transform().SetLocalPosition({0.f, 30.f, -12.f});
    // The camera must have its place before it is aimed. It is 30 above and 12 behind the rig and
    // looks 8 ahead of it, 20 units along the ground, so it tilts down by about 56 degrees.
    camGo->transform().LookAt(rigGo->transform().position() + glm::vec3(0.f, 0.f, 8.f));
    auto* cam = camGo->AddComponent<mv::Camera>();
    cam->fieldOfView = 50.f;
    cam->clearFlags = mv::CameraClear::SolidColor;
    cam->backgroundColor = Rgb(38, 44, 82);
    auto target = mv::Texture::RenderTarget(1080, 1920, "MapView");
    cam->targetTexture = target;
    rig->camera = cam;
    rig->virtualCamera = camGo;
    const float length = (levels - 1) * kStep;
    // The bounds are x and z pairs for the rig, not the camera. With 10 levels the length is 63,
    // so z runs from -2.5 to 60.5: exactly the first and last stones' rig positions. The 8 to each
    // side covers the path's swing of 7.
    rig->boundsMin = {kOrigin.x - 8.f, kOrigin.z + kRigOffset.z};
    rig->boundsMax = {kOrigin.x + 8.f, kOrigin.z + length + kRigOffset.z};
    // The rig and camera are children of the world, so this also stops the map from being rendered
    // while it is closed.
    world->SetActive(false);

    mv::RectTransform* root = Fill("MapUI", screens);
    auto* view = Box("MapView", &root->transform(), kCenter, {0.f, 0.f}, {0.f, 0.f});
    view->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors at opposite corners, sizeDelta is the difference from the parent's size, so
    // zero means the picture fills it exactly.
    view->sizeDelta = {0.f, 0.f};
    auto* viewImg = view->gameObject()->AddComponent<mv::Image>();
    viewImg->sprite = mv::Sprite::FromTexture(target, "MapView");
    viewImg->raycastTarget = false;  // drags go to the rig
    mv::GameObject* managerGo = Fill("ManagerPoint", &root->transform())->gameObject();
    auto* manager = managerGo->AddComponent<ManagerPoint>();
    auto* map = root->gameObject()->AddComponent<MapUI>();
    for (int i = 0; i < levels; ++i) {
        ListPoint* p = MakePoint(&managerGo->transform(), i < static_cast<int>(levelIds.size()) ? levelIds[i] : i + 1);
        // Points, stones and level ids are matched by index, so both lists must grow together in
        // this loop.
        manager->listBtns.push_back(p);
        map->stones.push_back(StoneAt(i));
    }
    // Level with the top bar's coin pill, on its left, so the map's stones stay clear below.
    mv::Image* band = Picture("Ribbon", &root->transform(), kTop, {-215.f, -110.f}, {590.f, 130.f}, "Pill", colour::Shop);
    Outlined(Label("Title", &band->transform(), kCenter, {0.f, 4.f}, {540.f, 100.f}, 64.f, "VILLAGE MAP"), 5.f);
    map->btnClose = Button("btnClose", &root->transform(), kBottom, {0.f, 265.f}, {460.f, 170.f}, colour::Gift, "CLOSE", 70.f);
    // The world is not a child of this screen, so hiding the root doesn't hide the scenery. MapUI
    // gets a reference because the two have to be switched together.
    map->world = world;
    map->rig = rig;
    map->mapCamera = cam;
    map->points = manager;
    map->levelIds = levelIds;
    map->rigOffset = kRigOffset;
    root->gameObject()->SetActive(false);
    return map;
}

}  // namespace moonvale::screens
