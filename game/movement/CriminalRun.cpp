/*
 * Drives the wolf from a two-second wait through its run to one of its endings. Update starts it
 * once the player's StartRun is set, and Running steers and moves it while Move holds. Trigger
 * contacts interrupt the run or set Lose, and the clock running out sets timedOut_, after which
 * Update and the triggers do nothing more.
 */
#include "game/movement/CriminalRun.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/movement/Player.h"
#include "game/movement/RunnerClock.h"

namespace moonvale {

CriminalRun* CriminalRun::instance = nullptr;

namespace {
// Ordered as Lane's fields: centre, low, high. The centre only picks the direction of the first
// drift; the bounds do the steering.
constexpr float kMainLane[] = {-65.f, -73.f, -61.f};
constexpr float kLateLane[] = {-80.f, -88.f, -77.f};
}  // namespace

void CriminalRun::Awake() { instance = this; }

void CriminalRun::OnDestroy() {
    // Clears the pointer only if it is still this wolf, so a newer one that has registered in
    // Awake stays reachable.
    if (instance == this) instance = nullptr;
}

void CriminalRun::SetAnim(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void CriminalRun::Start() {
    glm::vec3 p = transform().position();
    p.x = static_cast<float>(mv::Random::Range(-73, -61));
    transform().SetPosition(p);
    StartCoroutine(DelayStart());
}

mv::Routine CriminalRun::DelayStart() {
    co_await mv::Wait(2.f);
    go = true;
}

void CriminalRun::Running(const Lane& lane) {
    // Taken off once per call, not per second: 60 calls cost 0.6 of speed.
    if (GameManager::Instance && GameManager::Instance->CurrentLevel() == kSlowLevel) speed -= kLevelFiveSlow;
    SetAnim("Run", true);
    const float px = transform().position().x;
    if (!run) {
        run = true;
        // The first drift heads for the centre. With x at 0.2 and speed 5, that is 1 unit per
        // second sideways against 5 ahead.
        x += px > lane.centre ? -0.2f : 0.2f;
    }
    float yaw = 0.f;
    if (px < lane.low) {
        x += 0.5f;
        yaw = 16.f;
    } else if (px > lane.high) {
        x -= 0.5f;
        yaw = -16.f;
    }
    transform().SetEulerAngles({0.f, yaw, 0.f});
    // Forward is +z: in the wolf's own frame, the sideways drift and the run.
    glm::vec3 local{x * speed, 0.f, speed};
    transform().SetPosition(transform().position() + transform().rotation() * local * mv::Time::deltaTime());
}

void CriminalRun::Update() {
    // Counts up despite its name, and does so during the start delay and pauses too.
    timeRemaining += mv::Time::deltaTime();
    // A paused frame changes nothing (the level-5 slow-down would run on).
    if (!go || RunnerClock::Paused()) return;
    if (timedOut_) return;
    const Lane main{kMainLane[0], kMainLane[1], kMainLane[2]};
    if (player && player->StartRun) Move = true;
    if (Move) Running(main);
    else SetAnim("Run", false);
    if (timeRemaining > kLateTime) {
        if (mv::Input::GetMouseButtonUp()) transform().SetPosition(glm::vec3(0.f));
        if (mv::Input::GetMouseButtonDown()) Move = true;
        if (Move) Running({kLateLane[0], kLateLane[1], kLateLane[2]});
        else SetAnim("Run", false);
    }
    if (RunnerClock::TimeUp()) {
        // Time is up: the wolf stops for good and celebrates.
        timedOut_ = true;
        Move = false;
        // Running may have set "Run" earlier in this same frame, so it is cleared again before the
        // win pose.
        SetAnim("Run", false);
        SetAnim("Win", true);
        SetAnim("Fall", false);
    }
    if (!RunnerClock::CountingDown()) Move = false;
}

void CriminalRun::OnTriggerEnter(mv::Collider* other) {
    if (!other || timedOut_) return;
    mv::GameObject* go_ = other->gameObject();
    if (go_->CompareTag("Obstacle")) {
        Move = false;
        // The loss is permanent and adds up: from 5, two obstacles leave 5 - 1.5 - 1.5 = 2.
        speed -= kObstacleSlow;
        SetAnim("Fall", true);
        StartCoroutine(Collapse());
    } else if (go_->CompareTag("Destination") && Move) {
        Move = false;
        Lose = true;
    }
}

mv::Routine CriminalRun::Collapse() {
    co_await mv::Wait(0.3f);
    // Time may run out during the 0.3 s wait; without this check Move would be set again on a wolf
    // that has stopped for good.
    if (timedOut_) co_return;
    Move = true;
    SetAnim("Fall", false);
}

}  // namespace moonvale
