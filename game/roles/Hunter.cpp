#include "game/roles/Hunter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/Player.h"
#include "game/movement/RunnerClock.h"
#include "game/roles/ActionManager.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {
namespace {
void Show(mv::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void Hunter::Start() {
    if (WolfModel) Show(WolfModel->gameObject(), true);
    if (HunterModel) Show(HunterModel->gameObject(), true);
    Show(WinObj.get(), false);
    Show(LoseObj.get(), false);
}

void Hunter::Decide(Outcome o) {
    outcome_ = o;
    if (o == Outcome::TimedOut) return;  // the controller has ended it as lost
    ActionManager* am = ActionManager::manager;
    if (o == Outcome::Caught) {
        Win = true;
        WolfModel_EndGame(true);
    }
    // Hidden, the timer no longer lets the controller end the action as lost;
    // and once the chase is decided there is no time left to buy with a video.
    if (am && am->TimerGO) am->TimerGO->SetActive(false);
    if (am && am->GetHelpObj) am->GetHelpObj->SetActive(false);
    if (GameManager::Instance && GameManager::Instance->MainCamera())
        GameManager::Instance->MainCamera()->CamType = CameraType::Run;
    if (o == Outcome::Escaped) WolfModel_EndGame(false);
}

void Hunter::Update() {
    if (outcome_ == Outcome::Running && WolfModel && HunterModel && !RunnerClock::Paused()) {
        const glm::vec3 wolf = WolfModel->transform().position(), hunter = HunterModel->transform().position();
        const bool caught = glm::distance(wolf, hunter) <= checkDis || (wolf.z < hunter.z && RunnerClock::CountingDown());
        // Decided once: a time-out first is the controller's loss; a catch and an
        // escape in the same frame is a catch.
        if (HunterModel->StartRun && RunnerClock::TimeUp()) Decide(Outcome::TimedOut);
        else if (caught) Decide(Outcome::Caught);
        else if (WolfModel->Lose) Decide(Outcome::Escaped);
    }
    if (Win && count < 3) {
        timer += mv::Time::deltaTime();
        if (timer >= scanTimer) {
            timer = 0.f;
            RoleFeedback::Vibrate(100);
            ++count;
        }
    }
}

void Hunter::WolfModel_EndGame(bool result) {
    glm::vec3 at = HunterModel ? HunterModel->transform().position() : transform().position();
    if (WolfModel) Show(WolfModel->gameObject(), false);
    if (HunterModel) Show(HunterModel->gameObject(), false);
    mv::GameObject* pose = (result ? WinObj : LoseObj).get();
    if (pose) {
        pose->transform().SetPosition({at.x, 0.f, at.z});
        pose->SetActive(true);
    }
    StartCoroutine(Endgame(result));
}

mv::Routine Hunter::Endgame(bool result) {
    co_await mv::Wait(kEndPose);
    if (ActionManager::manager) ActionManager::manager->EndAction(result);
    RoleFeedback::Stop(GameSound::HunterRun);
}

}  // namespace moonvale
