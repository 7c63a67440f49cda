#include "content/roles/GuardianShowcase.h"

#include "content/roles/RoleGameKit.h"
#include "content/roles/RoleGameSets.h"
#include "content/scenes/RoleActionParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/roles/ActionManager.h"

namespace moonvale {
namespace {

// Gives the HUD its task and a full bar once the controller has set up
// (without a level record the controller leaves the clock and bar alone).
class GuardianStage : public mv::Component {
public:
    void Start() override { StartCoroutine(Stage()); }

private:
    mv::Routine Stage() {
        co_await mv::NextFrame();
        ActionManager* am = ActionManager::manager;
        if (!am) co_return;
        am->health = am->maxhealth;
        am->timer = 30.f;
        if (am->TitleText) am->TitleText->SetText("Guard the villager");
        if (am->timeText) am->timeText->SetText(ActionManager::TimeText(am->timer));
        if (am->Map) am->Map->SetActive(false);
    }
};
}  // namespace

void BuildGuardianShowcase(mv::Scene&) {
    auto* cam = mv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({21.f, 5.2f, 30.5f});
    cam->transform().LookAt({21.f, 4.6f, 40.f});
    auto* c = cam->AddComponent<mv::Camera>();
    c->fieldOfView = 64.f;
    c->clearFlags = mv::CameraClear::Skybox;
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.03f, 0.04f, 0.14f, 1}, {0.2f, 0.2f, 0.38f, 1});
    mv::Light::ambient = {0.32f, 0.34f, 0.5f};
    auto* moon = mv::GameObject::Create("Moonlight");
    moon->transform().SetEulerAngles({48.f, 160.f, 0.f});
    auto* light = moon->AddComponent<mv::Light>();
    light->color = {0.72f, 0.78f, 1.f};

    auto* am = mv::GameObject::Create("ActionManager")->AddComponent<ActionManager>();
    am->gameObject()->AddComponent<GuardianStage>();
    roleaction::BuildHud(*am);
    // The set starts its axes when it is switched on, if the villager has health and time.
    am->health = am->maxhealth;
    am->timer = 30.f;
    rolegames::BuildOrchardScenery();
    rolegames::BuildGuardianSet(*am)->SetActive(true);
}

}  // namespace moonvale
