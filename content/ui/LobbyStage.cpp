#include "content/ui/LobbyStage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/rig/Figure.h"
#include "content/scenes/NightVillage.h"
#include "content/shop/LobbyFigures.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"

namespace moonvale {
namespace {

// Where the player stands, and the camera looking at them from the south.
constexpr glm::vec3 kPlayerAt{14.5f, 0.f, 24.f};
constexpr glm::vec3 kCameraAt{14.5f, 4.4f, 12.f};
constexpr glm::vec3 kCameraEuler{11.f, 0.f, 0.f};

VillageLayout Layout() {
    VillageLayout l;
    l.square = {7.f, 14.f, 22.f, 31.f};
    // A row of cottages behind the green, two more at its sides.
    for (float x : {3.f, 10.f, 17.f, 24.f}) l.cottages.push_back({x, 180.f, 36.f});
    l.cottages.push_back({3.5f, 90.f, 27.f});
    l.cottages.push_back({25.5f, -90.f, 27.f});
    l.trees = {{0.f, 40.f}, {28.f, 40.f}, {6.5f, 40.5f}, {20.5f, 41.f}, {1.f, 20.f}, {28.f, 21.f}, {14.f, 42.f}};
    l.lamps = {{7.f, 21.f}, {22.f, 21.f}, {7.f, 31.f}, {22.f, 31.f}};
    l.fences = {{4.f, 18.f, 8.f, 18.f}, {21.f, 18.f, 25.f, 18.f}};
    l.paths = {{12.5f, 0.f, 16.5f, 14.f}};
    l.well = true;
    l.wellAt = {19.5f, 29.f};
    l.moon = {-10.f, 40.f, 110.f};
    l.firefliesAt = {14.5f, 1.2f, 28.f};
    return l;
}

mv::GameObject* Child(mv::GameObject* parent, const std::string& name, glm::vec3 at) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetPosition(at);
    return go;
}

// The village builder puts its pieces at the scene's top level: gather what it added.
void AdoptNewRoots(const mv::Scene& scene, mv::GameObject* root, const std::vector<mv::GameObject*>& before) {
    for (mv::GameObject* go : scene.GetRootGameObjects())
        if (go != root && std::find(before.begin(), before.end(), go) == before.end())
            go->transform().SetParent(&root->transform(), true);
}

}  // namespace

LobbyStageParts LobbyStage::Build(const mv::Scene& scene) {
    LobbyStageParts parts;
    const std::vector<mv::GameObject*> before = scene.GetRootGameObjects();
    parts.root = mv::GameObject::Create("LobbyStage");
    NightVillage::Build(Layout());
    AdoptNewRoots(scene, parts.root, before);

    // The strolling villagers' points, round the green.
    const glm::vec3 points[kPointCount] = {{9.f, 0, 22.f}, {14.5f, 0, 21.f}, {20.f, 0, 22.f}, {20.5f, 0, 26.f},
                                           {17.f, 0, 31.f}, {12.f, 0, 31.f}, {8.5f, 0, 27.f}, {14.5f, 0, 28.5f}};
    for (int i = 0; i < kPointCount; ++i) Child(parts.root, "LobbyPoint" + std::to_string(i), points[i]);

    mv::GameObject* player = Child(parts.root, "ModelLobby", kPlayerAt);
    player->transform().SetEulerAngles({0.f, 180.f, 0.f});  // facing the camera
    Figure::Build(*player);
    player->AddComponent<mv::Animator>()->SetController(mv::AnimatorController::Figure());  // idles
    parts.model = LobbyFigures::AttachModelLobby(*player);

    mv::GameObject* cam = Child(parts.root, "LobbyCamera", kCameraAt);
    cam->transform().SetEulerAngles(kCameraEuler);
    auto* vc = cam->AddComponent<mv::VirtualCamera>();
    vc->priority = kCameraPriority;
    vc->fieldOfView = 50.f;
    // Dusk over the village until a level picks its night sky.
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.12f, 0.14f, 0.36f, 1.f}, {0.62f, 0.4f, 0.5f, 1.f});
    return parts;
}

}  // namespace moonvale
