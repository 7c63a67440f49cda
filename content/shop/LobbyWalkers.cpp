/*
 * Puts people, animals and the shop stall on a stage that already holds its LobbyPoint children.
 * Populate collects those points, passes the whole list to every extra, then builds the stall and
 * sets the villager and pets around it by fixed coordinates. With no points at all it returns
 * before any of this, so the stall is missing too.
 */
#include "content/shop/LobbyWalkers.h"

#include <string>

#include "content/art/Palette.h"
#include "content/rig/ShapeBuilder.h"
#include "content/shop/LobbyFigures.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/shop/Pet.h"

namespace moonvale {

namespace {
using palette::Rgb;

constexpr glm::vec3 kStallAt{10.6f, 0.f, 29.6f};
constexpr float kStallYaw = 160.f;  // its open side faces the green
constexpr glm::vec4 kWood = Rgb(140, 94, 64), kAwning = Rgb(246, 150, 60), kAwningAlt = Rgb(255, 240, 220);

// The shop stall: a counter under a striped awning, solid to the walkers.
void Stall(mv::Transform* parent) {
    ShapeBuilder b;
    glm::mat4 m = Place(glm::vec3(0.f));
    b.Add(mv::Mesh::Box({3.f, 1.f, 0.9f}), m * Place({0, 0.5f, 0}), kWood);
    for (float x : {-1.4f, 1.4f}) b.Add(mv::Mesh::Box({0.14f, 2.6f, 0.14f}), m * Place({x, 1.3f, -0.9f}), kWood);
    // Six strips of width 0.52 at a 0.52 step meet edge to edge: centres run from -1.3 to 1.3,
    // covering 3.12 and overhanging the 3.0 counter slightly.
    for (int i = 0; i < 6; ++i)
        b.Add(mv::Mesh::Box({0.52f, 0.1f, 1.9f}), m * Place({-1.3f + i * 0.52f, 2.65f, -0.45f}, {14.f, 0, 0}),
              i % 2 ? kAwningAlt : kAwning);
    mv::GameObject* stall = mv::GameObject::Create("ShopStall");
    stall->transform().SetParent(parent, false);
    stall->transform().SetPosition(kStallAt);
    stall->transform().SetEulerAngles({0.f, kStallYaw, 0.f});
    b.ApplyTo(*stall);
    mv::GameObject* block = mv::GameObject::Create("StallBlocker");
    block->transform().SetParent(&stall->transform(), false);
    block->transform().SetLocalPosition({0.f, 0.5f, 0.f});
    // Slightly larger than the counter and parented to the stall, so it turns with the stall's
    // yaw.
    block->AddComponent<mv::BoxCollider>()->size = {3.2f, 1.f, 1.f};
    block->AddComponent<mv::NavMeshSource>()->area = mv::NavMeshArea::NotWalkable;
}
}  // namespace

std::vector<ModelLobby_mini*> LobbyWalkers::Populate(mv::GameObject& stage, const DataTextureSkin& pictures) {
    mv::Transform* root = &stage.transform();
    std::vector<mv::GameObject*> points;
    // Stops at the first missing number: with points 0, 1 and 3 only two are used.
    for (int i = 0;; ++i) {
        mv::Transform* p = root->Find("LobbyPoint" + std::to_string(i));
        if (!p) break;
        points.push_back(p->gameObject());
    }
    std::vector<ModelLobby_mini*> extras;
    if (points.empty()) return extras;
    // Each starts half-way between two neighbouring points.
    for (int i = 0; i < kExtras; ++i) {
        // With eight points the extras take pairs 0-1, 2-3, 4-5 and 6-7. The modulo keeps shorter
        // lists in range: with five, the third extra takes 4 and 0.
        glm::vec3 a = points[(2 * i) % points.size()]->transform().position();
        glm::vec3 b = points[(2 * i + 1) % points.size()]->transform().position();
        extras.push_back(LobbyFigures::AddExtra(root, points, (a + b) * 0.5f, pictures, i));
    }
    Stall(root);
    glm::vec3 behind = kStallAt + glm::vec3(0.f, 0.f, 1.1f);
    ShopSkinChangerSample* villager = LobbyFigures::AddStallVillager(root, behind, kStallYaw + 20.f, pictures);
    Pet* dog = LobbyFigures::AddPet(root, Animals::Kind::Dog, kStallAt + glm::vec3(2.2f, 0.f, -1.2f));
    LobbyFigures::GiveDog(*villager, *dog);
    // The cat keeps to the green.
    LobbyFigures::AddPet(root, Animals::Kind::Cat, {12.5f, 0.f, 21.5f})->randomRadius = 6.f;
    return extras;
}

}  // namespace moonvale
