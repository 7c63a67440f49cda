/*
 * Builds two line-up views for measurement, the village square and the side-step lane, without the
 * levels' lobby and movement controllers. The entry point checks the name, sets the sky and runs
 * one builder, which lays out the village, then the figures, then a fixed camera. Both builders
 * share the code that places the suspects and opens their bubbles. Texts and item pictures are
 * picked by index, not at random, so those choices repeat from run to run.
 */
#include "content/scenes/LineupBench.h"

#include "content/scenes/LineupFigures.h"
#include "content/scenes/NightVillage.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/investigation/Suspect.h"
#include "game/investigation/ThinkOfSuspect.h"
#include "game/util/ArtCatalog.h"

namespace moonvale {
namespace {

// Line reads this many spots, so each list passed to it needs at least eight entries.
constexpr int kSuspects = 8;

// The playing cameras' poses (the follow camera behind the player at its start).
void Camera(glm::vec3 at, float pitch, float fieldOfView) {
    mv::GameObject* cam = mv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(at);
    cam->transform().SetEulerAngles({pitch, 0.f, 0.f});
    auto* c = cam->AddComponent<mv::Camera>();
    c->clearFlags = mv::CameraClear::Skybox;
    c->fieldOfView = fieldOfView;
}

// A suspect as a level shows it once tapped: both bubbles up.
void Talking(Suspect& s, int i) {
    const ThinkOfSuspect& texts = ThinkOfSuspect::Default();
    // Odd indices take a criminal's thought and even ones a normal thought; the index then wraps
    // round the list's length, and an empty list is skipped because the remainder would divide by
    // zero.
    const auto& list = i % 2 ? texts.CriminalThink : texts.NormalThink;
    s.SetThink();
    if (!list.empty()) s.SetTextThink(list[static_cast<size_t>(i) % list.size()]);
    s.SetItemsActive();
    const auto sprites = LineupFigures::SuspectSprites();
    // Steps of five give neighbours different pictures: with 12 sprites, suspects 0 to 3 would get
    // 0, 5, 10 and 3.
    if (s.ThinkItemSprite && !sprites.empty())
        s.ThinkItemSprite->sprite = ArtCatalog::Sprite(sprites[static_cast<size_t>(i * 5) % sprites.size()]);
}

void Line(const std::vector<glm::vec3>& spots, bool billboards, float yaw) {
    mv::PrefabRef prefab = LineupFigures::SuspectPrefab(billboards);
    for (int i = 0; i < kSuspects; ++i) {
        mv::GameObject* go = mv::Instantiate(prefab);
        go->SetName("Suspect" + std::to_string(i));
        go->transform().SetPosition(spots[static_cast<size_t>(i)]);
        go->transform().SetEulerAngles({0.f, yaw, 0.f});
        Talking(*go->GetComponent<Suspect>(), i);
    }
}

void MoveAround() {
    NightVillage::Build(NightVillage::MoveAroundLayout());
    Line({{10.5f, 0, 18.5f}, {14.5f, 0, 18.f}, {18.5f, 0, 18.5f}, {8.5f, 0, 21.5f}, {12.5f, 0, 21.f},
          {16.5f, 0, 21.f}, {20.5f, 0, 21.5f}, {14.5f, 0, 24.5f}},
         false, 180.f);
    // The hint giver takes the index after the last suspect, 8, so it draws from the normal
    // thoughts.
    Talking(*LineupFigures::HintGiver({11.6f, 0, 13.6f}), kSuspects);
    LineupFigures::Bystander("Bystander0", {9.8f, 0, 16.3f}, 1);
    LineupFigures::Bystander("Bystander1", {19.2f, 0, 16.3f}, 2);
    LineupFigures::Player({14.5f, 0, 10.f});
    // This is the player's position plus the level's follow offset: z 10 - 9 = 1, at height 10.5.
    // Move the player and the camera has to move with it.
    Camera({14.5f, 10.5f, 1.f}, 30.f, 60.f);
}

void SideStep() {
    NightVillage::Build(NightVillage::SideStepLayout());
    std::vector<glm::vec3> row;
    // The 3.5 is half of 8 - 1 and centres the row on x 14.5, running from 4 to 25 in steps of 3;
    // it must change along with kSuspects.
    for (int i = 0; i < kSuspects; ++i) row.push_back({14.5f + (static_cast<float>(i) - 3.5f) * 3.f, 0, 19.5f});
    Line(row, true, 180.f);
    LineupFigures::Player({14.5f, 0, 14.f});
    Camera({14.5f, 7.5f, 3.5f}, 24.f, 64.f);
}

}  // namespace

bool IsLineupBenchScene(const std::string& name) { return name == "moveAround" || name == "sideStep"; }

bool BuildLineupBenchScene(const std::string& name) {
    // Checking first leaves the scene and the sky untouched for an unknown name, and lets the else
    // below stand for "sideStep".
    if (!IsLineupBenchScene(name)) return false;
    // The night sky the level maps draw under (one of the game controller's three).
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.06f, 0.08f, 0.24f, 1.f}, {0.36f, 0.2f, 0.38f, 1.f});
    if (name == "moveAround") MoveAround();
    else SideStep();
    return true;
}

}  // namespace moonvale
