#include "content/roles/RoleBench.h"

#include "content/roles/RoleGameSets.h"
#include "content/scenes/RoleActionParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/Obstacle.h"
#include "game/movement/Player.h"
#include "game/movement/RandomPosition.h"
#include "game/roles/ActionManager.h"
#include "game/roles/Hunter.h"
#include "game/roles/Lycan.h"
#include "game/roles/MainToken.h"
#include "game/roles/RoleTable.h"

namespace moonvale {
namespace {

constexpr float kEvery = 0.5f;       // a crate bursts, or the face-up cards change, this often
constexpr float kClock = 40.f;       // the HUD's clock, kept running
constexpr float kLoopFrom = 34.f, kLoopTo = 94.f, kWolfLead = 10.f;

// The HUD of a role game in play: its task, the clock running, the help button.
// The controller itself stays off (it would look for a level record); the
// bench runs its clock.
ActionManager* Hud() {
    auto* am = mv::GameObject::Create("ActionManager")->AddComponent<ActionManager>();
    am->SetEnabled(false);
    roleaction::BuildHud(*am);
    am->health = am->maxhealth;
    am->timer = kClock;
    return am;
}

void ShowHud(ActionManager& am, Role role) {
    auto show = [](const mv::Ref<mv::GameObject>& go, bool shown) {
        if (go) go->SetActive(shown);
    };
    // As the controller leaves it once play is on: the task, the map, the clock
    // and the help button; no health bar in these two games.
    show(am.Map, true);
    show(am.Title, true);
    show(am.BloodGO, false);
    show(am.BonusTime, false);
    show(am.ShowRole, false);
    show(am.GetHelp_BodyguardObj, false);
    if (am.Slow) am.Slow->gameObject()->SetActive(false);
    if (const RoleInfo* info = RoleTable::Find(role))
        if (am.TitleText) am.TitleText->SetText(info->title);
    show(am.TimerGO, true);
    show(am.GetHelpObj, true);
    am.countdown = true;
}

// One frame of the HUD's clock, as the controller counts it, topped up before it runs low.
void Tick(ActionManager& am) {
    am.timer = am.timer < kClock / 2.f ? kClock : am.timer - 0.02f;
    if (am.timeText) am.timeText->SetText(ActionManager::TimeText(am.timer));
}

mv::Camera* MainCamera() {
    mv::GameObject* cam = mv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* c = cam->AddComponent<mv::Camera>();
    c->clearFlags = mv::CameraClear::Skybox;
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.03f, 0.04f, 0.14f, 1}, {0.2f, 0.2f, 0.38f, 1});
    mv::Light::ambient = {0.32f, 0.34f, 0.5f};
    mv::GameObject* moon = mv::GameObject::Create("Moonlight");
    moon->transform().SetEulerAngles({48.f, 160.f, 0.f});
    moon->AddComponent<mv::Light>()->color = {0.72f, 0.78f, 1.f};
    return c;
}

// Keeps the chase in full flight: both runners off at once, the clock topped
// up, the pair brought back down the road before the den, a crate bursting
// beside the road ahead of the hunter every half second.
class ChaseBench : public mv::Component {
public:
    mv::Ref<ActionManager> am;
    mv::Ref<Player> hunter;
    mv::Ref<CriminalRun> wolf;
    mv::Ref<RandomPosition> track;
    float clock = 0.f;
    int bursts = 0;

    void Start() override { StartCoroutine(Off()); }

    void Update() override {
        if (!hunter || !wolf || !am) return;
        Tick(*am);
        const glm::vec3 h = hunter->transform().position();
        if (h.z > kLoopTo) {
            hunter->transform().SetPosition({h.x, h.y, kLoopFrom});
            const glm::vec3 w = wolf->transform().position();
            wolf->transform().SetPosition({w.x, w.y, kLoopFrom + kWolfLead});
            hunter->speed = Player::kStartSpeed;
            wolf->speed = CriminalRun::kStartSpeed;
        }
        clock += mv::Time::deltaTime();
        if (clock < kEvery || !track || !track->Box) return;
        clock -= kEvery;
        const float side = bursts++ % 2 ? -75.f : -59.f;
        if (mv::GameObject* crate = mv::Instantiate(track->Box, glm::vec3(side, 0.f, h.z + 9.f), glm::quat(1, 0, 0, 0))) {
            crate->SetTag("Untagged");  // beside the road: no runner trips on it
            crate->SetActive(true);
            if (auto* o = crate->GetComponent<Obstacle>()) o->AddForce();
            mv::Destroy(crate, 1.f);
        }
    }

private:
    mv::Routine Off() {
        co_await mv::NextFrame();  // after the runners' own set-up
        if (!hunter || !wolf) co_return;
        hunter->transform().SetPosition({-67.f, 0.f, kLoopFrom});
        wolf->transform().SetPosition({-65.f, 0.f, kLoopFrom + kWolfLead});
        hunter->Move = hunter->StartRun = true;
        wolf->go = true;
        if (am) ShowHud(*am, Role::Hunter);
    }
};

void BuildRunner() {
    mv::GameObject* camera = MainCamera()->gameObject();
    camera->AddComponent<mv::CameraBrain>()->blendTime = 0.f;
    ActionManager* am = Hud();
    mv::GameObject* view = mv::GameObject::Create("HunterCamera");
    am->HunterCamera = view->AddComponent<mv::VirtualCamera>();
    am->HunterCamera->priority = 20;
    rolegames::BuildHunterSet(*am);
    mv::GameObject* set = am->Hunter.get();
    if (!set) return;
    // The bench keeps the chase going: nobody judges it.
    if (auto* judge = set->GetComponent<Hunter>()) judge->SetEnabled(false);
    set->SetActive(true);
    am->HunterCamera->Activate();
    auto* bench = set->AddComponent<ChaseBench>();
    bench->am = am;
    if (mv::Transform* wolf = set->transform().Find("Wolf")) bench->wolf = wolf->gameObject()->GetComponent<CriminalRun>();
    if (mv::Transform* runner = set->transform().Find("HunterRunner")) bench->hunter = runner->gameObject()->GetComponent<Player>();
    if (mv::Transform* track = set->transform().Find("Track")) bench->track = track->gameObject()->GetComponent<RandomPosition>();
}

// Turns a changing fifth of the cards face up every half second.
class CardsBench : public mv::Component {
public:
    mv::Ref<ActionManager> am;
    std::vector<mv::Ref<MainToken>> cards;
    float clock = 0.f;
    int step = 0;

    mv::Ref<mv::GameObject> startCard;

    void Start() override {
        if (am) ShowHud(*am, Role::Lycan);
        Deal();
    }
    void Update() override {
        if (startCard && startCard->activeSelf()) startCard->SetActive(false);  // play is on
        if (am) Tick(*am);
        clock += mv::Time::deltaTime();
        if (clock < kEvery) return;
        clock -= kEvery;
        ++step;
        Deal();
    }

private:
    void Deal() {
        for (size_t i = 0; i < cards.size(); ++i) {
            MainToken* card = cards[i].get();
            if (!card || !card->image) continue;
            const bool up = (i + static_cast<size_t>(step)) % 5 == 0;
            const int face = card->faceIndex;
            card->image->sprite = up && face >= 0 && face < static_cast<int>(card->faces.size()) ? card->faces[face]
                                                                                                 : card->back;
        }
    }
};

void BuildCards28() {
    MainCamera()->clearFlags = mv::CameraClear::SolidColor;
    ActionManager* am = Hud();
    rolegames::BuildLycanSet(*am);
    mv::GameObject* set = am->Lycan.get();
    if (!set) return;
    auto* lycan = set->GetComponent<Lycan>();
    set->SetActive(true);
    const int last = lycan ? static_cast<int>(lycan->ListCard.size()) - 1 : -1;
    if (last < 0 || !lycan->ListCard[last]) return;
    mv::GameObject* layout = lycan->ListCard[last].get();
    layout->SetActive(true);
    auto* bench = set->AddComponent<CardsBench>();
    bench->am = am;
    if (lycan->CloseBtn) bench->startCard = lycan->CloseBtn->gameObject();
    for (mv::Transform* child : layout->transform().children())
        if (auto* token = child->gameObject()->GetComponent<MainToken>()) bench->cards.push_back(token);
}

}  // namespace

bool IsRoleBenchScene(const std::string& name) { return name == "runner" || name == "cards28"; }

bool BuildRoleBenchScene(const std::string& name) {
    if (name == "runner") BuildRunner();
    else if (name == "cards28") BuildCards28();
    else return false;
    return true;
}

}  // namespace moonvale
