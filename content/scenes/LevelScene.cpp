// The two level maps: a move-around village square (build index 4, map ID 0)
// and a side-step lane in front of a row of suspects (build index 3, map ID 1).
// The line-up controller is created first (it registers the level in its
// Start), then the night village (its navigation mesh is built next), then the
// figures, and the movement controller last: its Start sets the game up.
#include "content/art/Cosmetics.h"
#include "content/scenes/LineupFigures.h"
#include "content/scenes/LineupHud.h"
#include "content/scenes/NightVillage.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/VirtualCamera.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/investigation/Suspect.h"
#include "game/investigation/ThinkOfSuspect.h"
#include "game/movement/MoveAround.h"
#include "game/movement/MoveInX.h"
#include "game/progress/IGameLevelManager.h"

namespace moonvale {
namespace {

// The follow camera's view is a little wider than the others', so the sky
// past the village's far edge shows above the square.
constexpr float kFollowFieldOfView = 60.f;

// Twelve spawn points in the opening view, staggered so no figure hides another.
const std::vector<glm::vec3> kPointSpawn = {
    {10.5f, 0, 18.5f}, {14.5f, 0, 18.f}, {18.5f, 0, 18.5f}, {8.5f, 0, 21.5f}, {12.5f, 0, 21.f}, {16.5f, 0, 21.f},
    {20.5f, 0, 21.5f}, {10.5f, 0, 24.f}, {14.5f, 0, 24.5f}, {18.5f, 0, 24.f}, {12.5f, 0, 27.f}, {16.5f, 0, 27.f},
};

ItemData Catalogue(CosmeticKind kind, bool skipFirst) {
    ItemData d;
    for (auto& e : Cosmetics::List(kind))
        if (!skipFirst || e.id != 0) d.ItemList.push_back(e.name);
    return d;
}

LobbyManager* LineupController() {
    auto* lobby = mv::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    lobby->ItemEye = Catalogue(CosmeticKind::Eye, false);
    lobby->ItemMouth = Catalogue(CosmeticKind::Mouth, false);
    lobby->ItemSkin = Catalogue(CosmeticKind::Skin, true);
    return lobby;
}

void ThoughtsOf(Suspect& s) {
    const ThinkOfSuspect& texts = ThinkOfSuspect::Default();
    s.currentThinkText = mv::Random::Range(0, static_cast<int>(texts.CriminalThink.size()));
    s.currentThinkText1 = mv::Random::Range(0, static_cast<int>(texts.NormalThink.size()));
}

Suspect* NewSuspect(const mv::PrefabRef& prefab, int id, glm::vec3 at, float yaw) {
    mv::GameObject* go = mv::Instantiate(prefab);
    go->SetName("Suspect" + std::to_string(id));
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles({0, yaw, 0});
    auto* s = go->GetComponent<Suspect>();
    s->ID = id;
    ThoughtsOf(*s);
    return s;
}

mv::VirtualCamera* Camera(const char* name, glm::vec3 at, glm::vec3 euler) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles(euler);
    auto* vc = go->AddComponent<mv::VirtualCamera>();
    vc->priority = 20;
    vc->fieldOfView = 55.f;
    return vc;
}

int SideStepCount() {
    Level* level = nullptr;
    auto* cat = IGameLevelManager::Instance;
    if (cat && cat->TryGetLevelData(cat->currentLevel(), level)) return level->NumberOfObject;
    return 4;
}

}  // namespace

void BuildMoveAroundMap(mv::Scene&) {
    LobbyManager* lobby = LineupController();
    NightVillage::Build(NightVillage::MoveAroundLayout());
    LineupHud::Build(*lobby);
    Suspect* first = NewSuspect(LineupFigures::SuspectPrefab(false), 0, {14.5f, 0, 30.f}, 180.f);
    Suspect* hint = LineupFigures::HintGiver({11.6f, 0, 13.6f});
    auto* spawn = mv::GameObject::Create("SpawnSuspect")->AddComponent<SpawnSuspect>();
    spawn->suspect = first;
    spawn->ModelHint = hint;
    spawn->PointSpawn = kPointSpawn;
    lobby->spawnSuspect = spawn;
    lobby->ModelHint = hint;
    for (int i = 0; i < 2; ++i) {
        glm::vec3 at = i == 0 ? glm::vec3(9.8f, 0, 16.3f) : glm::vec3(19.2f, 0, 16.3f);
        mv::GameObject* b = LineupFigures::Bystander("Bystander" + std::to_string(i), at, i + 1);
        b->transform().SetEulerAngles({0, i == 0 ? 120.f : 240.f, 0});
        lobby->animatorFollowPLayer.push_back(b->GetComponent<mv::Animator>());
    }
    // The camera looks down on the square from high behind the player, so the
    // whole line-up stands in the middle of the screen and the player near its foot.
    mv::GameObject* player = LineupFigures::Player({14.5f, 0, 10.f});
    mv::VirtualCamera* follow = Camera("CamFollow", {14.5f, 10.5f, 1.f}, {30.f, 0, 0});
    follow->fieldOfView = kFollowFieldOfView;
    follow->follow = player;
    follow->followOffset = {0.f, 10.5f, -9.f};
    auto* move = mv::GameObject::Create("MoveAround")->AddComponent<MoveAround>();
    move->spawnSuspect = spawn;
    move->Player = player->GetComponent<mv::CharacterController>();
}

void BuildSideStepMap(mv::Scene&) {
    LobbyManager* lobby = LineupController();
    NightVillage::Build(NightVillage::SideStepLayout());
    LineupHud::Build(*lobby);
    constexpr float kLaneZ = 14.f, kRowZ = 19.5f, kGap = 3.f, kCentre = 14.5f;
    auto* spawn = mv::GameObject::Create("SpawnSuspect")->AddComponent<SpawnSuspect>();
    mv::PrefabRef prefab = LineupFigures::SuspectPrefab(true);
    int n = SideStepCount();
    for (int i = 0; i < n; ++i) {
        float x = kCentre + (static_cast<float>(i) - (n - 1) * 0.5f) * kGap;
        spawn->suspectsList.push_back(NewSuspect(prefab, i, {x, 0, kRowZ}, 180.f));
    }
    spawn->numberOfSuspect = n;
    if (!spawn->suspectsList.empty()) spawn->suspect = spawn->suspectsList.front();
    lobby->spawnSuspect = spawn;
    mv::GameObject* player = LineupFigures::Player({kCentre, 0, kLaneZ});
    mv::VirtualCamera* wide = Camera("Cam1", {kCentre, 13.f, 0.f}, {28.f, 0, 0});
    wide->fieldOfView = 62.f;
    // High enough behind the player that its figure stands below the row's feet:
    // the suspect straight ahead is never hidden.
    mv::VirtualCamera* behind = Camera("Cam2", {kCentre, 7.5f, kLaneZ - 10.5f}, {24.f, 0, 0});
    behind->follow = player;
    behind->followOffset = {0.f, 7.5f, -10.5f};
    behind->fieldOfView = 64.f;  // a row of four stands wholly in view
    behind->gameObject()->SetActive(false);
    auto* move = mv::GameObject::Create("MoveInX")->AddComponent<MoveInX>();
    move->Player = player->GetComponent<mv::CharacterController>();
    move->Cam1 = wide;
    move->Cam2 = behind;
}

}  // namespace moonvale
