/*
 * Builds the lobby's village square in code and shows it only while a lobby screen is up. The
 * builder hangs ground, sun, buildings, player, extras and pets from one scenery object, and
 * LobbyVillage switches that object on and off after asking LobbyShown in each LateUpdate.
 * Cottages, trees and stall gather their shapes in one shared ShapeBuilder, applied once at the
 * end, while their blockers become objects of their own straight away. The caller gets back the
 * village, the player and the extras.
 */
#include "content/shop/LobbyVillage.h"

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/rig/Figure.h"
#include "content/rig/ShapeBuilder.h"
#include "content/shop/LobbyFigures.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/shop/ModelLobby.h"
#include "game/shop/Pet.h"
#include "game/shop/ShopCharacter.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace moonvale {

namespace {
using palette::Rgb;

// The Alt colours go to odd cottage variants and odd awning strips.
constexpr glm::vec4 kGrass = Rgb(108, 170, 96), kSquare = Rgb(214, 190, 150), kWall = Rgb(246, 230, 200);
constexpr glm::vec4 kWallAlt = Rgb(236, 206, 176), kRoof = Rgb(214, 92, 80), kRoofAlt = Rgb(96, 120, 196);
constexpr glm::vec4 kWood = Rgb(140, 94, 64), kLeaf = Rgb(70, 146, 90), kLeafDark = Rgb(52, 118, 80);
constexpr glm::vec4 kAwning = Rgb(246, 150, 60), kAwningAlt = Rgb(255, 240, 220), kWindow = Rgb(140, 200, 236);

// Takes a local position, so what is built under the scenery is placed relative to it.
mv::GameObject* Under(mv::Transform* parent, const char* name, glm::vec3 at) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(at);
    return go;
}

// Cut out of the walkable ground and solid to the pets.
void Blocker(mv::Transform* parent, glm::vec3 centre, glm::vec3 size, float yaw) {
    // The box is centred on the object, so callers pass a centre raised by half the height to
    // stand it on the ground.
    mv::GameObject* go = Under(parent, "Blocker", centre);
    go->transform().SetEulerAngles({0.f, yaw, 0.f});
    go->AddComponent<mv::BoxCollider>()->size = size;
    go->AddComponent<mv::NavMeshSource>()->area = mv::NavMeshArea::NotWalkable;
}

// Only drawn: it has no collider and no navmesh source, so it affects neither walking nor the
// pets. The white texture lets the material's colour show as given.
void Flat(mv::Transform* parent, const char* name, glm::vec3 at, glm::vec2 size, glm::vec4 colour) {
    auto* r = Under(parent, name, at)->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane(size);
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->mainTexture = ArtLibrary::White();
    m->color = colour;
    r->materials.push_back(m);
}

void Cottage(ShapeBuilder& b, mv::Transform* parent, glm::vec3 at, float yaw, int variant) {
    // Moves and turns the whole cottage. Each shape multiplies its own placement onto it, so the
    // offsets below are in the cottage's own space, with the front towards -z.
    glm::mat4 m = Place(at, {0.f, yaw, 0.f});
    b.Add(mv::Mesh::Box({4.f, 3.f, 3.6f}), m * Place({0, 1.5f, 0}), variant % 2 ? kWallAlt : kWall);
    // The roof starts at the top of the 3 high walls and is 5 wide against their 4, which leaves
    // eaves of 0.5 on either side.
    b.Add(Extrude({{-2.5f, 0.f}, {2.5f, 0.f}, {0.f, 2.f}}, 4.2f), m * Place({0, 3.f, 0}), variant % 2 ? kRoofAlt : kRoof);
    // The front wall lies at z = -1.8. The door and the windows both reach out to -1.87, so they
    // stand proud of it instead of flickering in the same plane.
    b.Add(mv::Mesh::Box({0.9f, 1.7f, 0.1f}), m * Place({0, 0.85f, -1.82f}), kWood);
    for (float x : {-1.3f, 1.3f}) b.Add(mv::Mesh::Box({0.8f, 0.8f, 0.08f}), m * Place({x, 1.8f, -1.83f}), kWindow);
    // Wider and deeper than the walls by 0.2 on each side, and turned by the same yaw so that it
    // matches the drawn house.
    Blocker(parent, at + glm::vec3(0, 1.5f, 0), {4.4f, 3.f, 4.f}, yaw);
}

void Tree(ShapeBuilder& b, mv::Transform* parent, glm::vec2 at, int variant) {
    // Each variant is turned a further 37 degrees, so tree 3 stands at 111 and the eight-sided
    // trunks do not all face alike.
    glm::mat4 m = Place({at.x, 0.f, at.y}, {0.f, 37.f * variant, 0.f});
    b.Add(mv::Mesh::Cylinder(0.25f, 1.6f, 8), m * Place({0, 0.8f, 0}), kWood);
    // The crown reaches down to 2.6 - 1.4 = 1.2, below the trunk's top at 1.6, so no gap shows
    // between them.
    b.Add(mv::Mesh::Sphere(1.4f, 12, 8), m * Place({0, 2.6f, 0}), variant % 2 ? kLeaf : kLeafDark);
    Blocker(parent, {at.x, 1.f, at.y}, {0.8f, 2.f, 0.8f}, 0.f);
}

// The shop stall: a counter under a striped awning.
void Stall(ShapeBuilder& b, mv::Transform* parent, glm::vec3 at, float yaw) {
    glm::mat4 m = Place(at, {0.f, yaw, 0.f});
    b.Add(mv::Mesh::Box({3.f, 1.f, 0.9f}), m * Place({0, 0.5f, 0}), kWood);
    for (float x : {-1.4f, 1.4f}) b.Add(mv::Mesh::Box({0.14f, 2.6f, 0.14f}), m * Place({x, 1.3f, 0.9f}), kWood);
    // Six strips 0.52 wide, set 0.52 apart from -1.3 to 1.3, meet edge to edge and cover 3.12,
    // just over the counter's 3.
    for (int i = 0; i < 6; ++i)
        b.Add(mv::Mesh::Box({0.52f, 0.1f, 1.9f}), m * Place({-1.3f + i * 0.52f, 2.65f, 0.45f}, {-14.f, 0, 0}),
              i % 2 ? kAwningAlt : kAwning);
    Blocker(parent, at + glm::vec3(0, 0.5f, 0), {3.2f, 1.f, 1.f}, yaw);
}
}  // namespace

// Either screen is enough. With no GameManager or no UiController yet the answer is false, so the
// village stays hidden until the interface exists.
bool LobbyVillage::LobbyShown() {
    GameManager* gm = GameManager::Instance;
    UiController* ui = gm ? gm->UiController() : nullptr;
    if (!ui) return false;
    return (ui->UiMainLobby && ui->UiMainLobby->IsShow()) || (ui->ShopCharacter && ui->ShopCharacter->IsShow());
}

void LobbyVillage::LateUpdate() {
    bool shown = LobbyShown();
    // Switches the child and not the village's own object, which has to stay active for LateUpdate
    // to run and bring the scenery back. SetActive is called only when the state changes.
    if (scenery && scenery->activeSelf() != shown) scenery->SetActive(shown);
}

LobbyVillageBuilder::Figures LobbyVillageBuilder::Build(const DataTextureSkin& pictures) {
    Figures out;
    mv::GameObject* rootGo = mv::GameObject::Create("LobbyVillage");
    out.village = rootGo->AddComponent<LobbyVillage>();
    mv::GameObject* scenery = Under(&rootGo->transform(), "Square", glm::vec3(0.f));
    // LateUpdate does nothing until this is set. Anything that should vanish with the lobby
    // belongs under this object.
    out.village->scenery = scenery;
    mv::Transform* root = &scenery->transform();

    mv::GameObject* ground = Under(root, "Ground", {0.f, 0.f, 14.f});
    {
        auto* r = ground->AddComponent<mv::MeshRenderer>();
        r->mesh = mv::Mesh::Plane({120.f, 120.f});
        auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
        m->mainTexture = ArtLibrary::White();
        m->color = kGrass;
        r->materials.push_back(m);
        // Keeps the source's default area, while the blockers mark theirs as not walkable and cut
        // holes in this ground.
        ground->AddComponent<mv::NavMeshSource>();
        auto* box = ground->AddComponent<mv::BoxCollider>();
        box->size = {120.f, 0.2f, 120.f};
        // Lowered by half the 0.2 thickness, so the collider's top is at y = 0, level with the
        // drawn plane.
        box->center = {0.f, -0.1f, 0.f};
    }
    // A warm sun from behind the camera, only while the village shows.
    mv::GameObject* sun = Under(root, "Sun", {0.f, 10.f, -10.f});
    sun->transform().SetEulerAngles({50.f, 25.f, 0.f});
    auto* light = sun->AddComponent<mv::Light>();
    light->color = {1.f, 0.95f, 0.86f};
    light->intensity = 1.1f;
    // Raised 0.01 above the grass, as two planes at the same height would flicker.
    Flat(root, "Cobbles", {0.f, 0.01f, 12.f}, {26.f, 22.f}, kSquare);

    ShapeBuilder b;
    // Each entry holds the position in x, y, z and the yaw in degrees in w.
    const glm::vec4 cottages[] = {{-10.f, 0.f, 26.f, 10.f}, {-2.f, 0.f, 29.f, 0.f}, {7.f, 0.f, 27.f, -12.f},
                                  {15.f, 0.f, 19.f, -60.f}, {-16.f, 0.f, 16.f, 70.f}};
    int i = 0;
    for (const glm::vec4& c : cottages) Cottage(b, root, {c.x, c.y, c.z}, c.w, i++);
    const glm::vec2 trees[] = {{-13.f, 8.f}, {13.f, 9.f}, {-6.f, 22.f}, {11.f, 23.f}, {-18.f, 24.f}, {19.f, 28.f}};
    // Restarted so that the trees' variants count from 0, whatever the number of cottages.
    i = 0;
    for (glm::vec2 t : trees) Tree(b, root, t, i++);
    const glm::vec3 stallAt{4.8f, 0.f, 10.f};
    Stall(b, root, stallAt, -20.f);
    mv::GameObject* props = Under(root, "Scenery", glm::vec3(0.f));
    // Comes after the last shape is added, so one object carries all the buildings and trees.
    b.ApplyTo(*props);

    // The player in front, facing the camera.
    mv::GameObject* player = Under(root, "ModelLobby", {0.f, 0.f, 0.5f});
    player->transform().SetEulerAngles({0.f, 180.f, 0.f});
    Figure::Build(*player);
    out.player = LobbyFigures::AttachModelLobby(*player);

    // Eight points around the square; the extras start between them.
    std::vector<mv::GameObject*> points;
    const glm::vec2 spots[] = {{-9.f, 6.f}, {-4.f, 16.f}, {3.f, 18.f}, {9.f, 15.f},
                               {-7.f, 12.f}, {2.f, 8.f}, {-2.f, 21.f}, {10.f, 4.f}};
    // The loop bounds here and for the extras are written out, so they must change along with the
    // arrays they read.
    for (int p = 0; p < 8; ++p) points.push_back(Under(root, ("Point" + std::to_string(p)).c_str(), {spots[p].x, 0.f, spots[p].y}));
    const glm::vec3 starts[] = {{-6.f, 0.f, 9.f}, {4.f, 0.f, 13.f}, {-1.f, 0.f, 17.f}, {8.f, 0.f, 5.f}};
    for (int e = 0; e < 4; ++e) out.extras.push_back(LobbyFigures::AddExtra(root, points, starts[e], pictures, e));

    // Stands at (5.1, 0, 11.2), behind the counter. The yaw of 160 is the stall's -20 plus half a
    // turn, so the villager looks straight out over it.
    ShopSkinChangerSample* villager =
        LobbyFigures::AddStallVillager(root, stallAt + glm::vec3(0.3f, 0.f, 1.2f), 160.f, pictures);
    // The dog starts at (3.3, 0, 8.5), on the customers' side. Both offsets are taken from
    // stallAt, so moving the stall moves its villager and dog too.
    LobbyFigures::GiveDog(*villager, *LobbyFigures::AddPet(root, Animals::Kind::Dog, stallAt + glm::vec3(-1.5f, 0.f, -1.5f)));
    // The cat keeps to the square.
    LobbyFigures::AddPet(root, Animals::Kind::Cat, {-2.5f, 0.f, 3.f})->randomRadius = 7.f;
    return out;
}

}  // namespace moonvale
