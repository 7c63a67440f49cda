/*
 * Runs the hunter through one chase. Start holds it still, and DelayStart frees it after 2.3 s, by
 * way of the drag hint on the tutorial level. Update then drives it frame by frame, with Steer
 * turning drags into sideways motion, while trigger contacts start the coroutines for falls and
 * pad effects. Move is the switch these paths share, and timedOut_ ends the run for good.
 */
#include "game/movement/Player.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/RunnerClock.h"
#include "game/roles/ActionManager.h"
#include "game/roles/FingerDrag.h"
#include "game/roles/RoleFeedback.h"
#include "game/util/TutorialHand.h"

namespace moonvale {
namespace {
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
float Yaw(const mv::Transform& t) { return t.eulerAngles().y; }
}  // namespace

void Player::SetAnim(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void Player::Start() {
    controller = GetComponent<mv::CharacterController>();
    InitTut();
    SetAnim("Run", false);
    SetAnim("Fall", false);
    Move = false;
    Show(Tut, false);
    // The clock stays stopped and hidden until the first running press in Update switches both on.
    if (ActionManager* am = ActionManager::manager) {
        am->countdown = false;
        Show(am->TimerGO, false);
    }
    StartCoroutine(DelayStart());
}

mv::Routine Player::DelayStart() {
    co_await mv::Wait(2.3f);
    started_ = true;
    if (GameManager::Instance && GameManager::Instance->CurrentLevel() == kTutorialLevel) {
        StartTut();
    } else {
        Show(Tut, false);
        Move = true;
    }
}

void Player::InitTut() {
    if (!Hand) return;
    if (mv::Image* image = Hand->GetComponent<mv::Image>()) image->color.a = 0.f;
    // The hint is built here but held at its beginning until StartTut plays it.
    sequenceTut = DragHintSequence(*Hand, 257.7617f, -172.23831f);
    sequenceTut.Pause();
    sequenceTut.Rewind();
}

void Player::StartTut() {
    Show(Tut, true);
    sequenceTut.Play();
}

void Player::EndTut() {
    Show(Tut, false);
    sequenceTut.Rewind();
    Move = true;
}

void Player::Steer() {
    mv::Transform& t = transform();
    const int w = mv::Screen::width() / 2;
    // Pointer position as a share of half the screen, 0 at the centre: with a width of 1080, w is
    // 540 and a pointer at 810 gives 0.5. A zero width gives 0 instead of a division.
    xPos = w > 0 ? (mv::Input::mousePosition().x - w) / w : 0.f;
    const float dt = mv::Time::deltaTime();
    if (mv::Input::GetMouseButtonDown()) {
        isMoving = true;
        // Starting from the current pointer keeps the first held frame's delta at zero, so a new
        // press causes no sideways jump.
        previousOffset = FingerDrag::Pointer();
    }
    if (mv::Input::GetMouseButtonUp()) {
        isMoving = false;
        t.SetEulerAngles({0.f, 0.f, 0.f});
        if (xPos != 0.f) {
            float to = xPos > 0.f ? 10.f : -10.f;
            t.SetEulerAngles({0.f, Yaw(t) + (to - Yaw(t)) * std::clamp(2.f * dt, 0.f, 1.f), 0.f});
        }
    }
    if (isMoving) {
        offset = FingerDrag::Pointer();
        deltaPos = offset - previousOffset;
        previousOffset = offset;
        // Eases the sideways velocity towards this frame's drag. From rest at dt 0.02, f is 0.004,
        // so a drag of 100 gives velocity.x 0.4 and, at speed 5, a step of 0.04.
        const float f = std::clamp(kSmoothing * dt, 0.f, 1.f);
        velocity.x += (deltaPos.x - velocity.x) * f;
        velocity.y += (0.f - velocity.y) * f;
        velocity.z += (0.f - velocity.z) * f;
    } else {
        velocity = glm::vec3(0.f);
    }
    glm::vec3 motion = glm::vec3(velocity.x * speed, 0.f, speed) * dt;
    if (controller) controller->Move(motion);
    else t.SetPosition(t.position() + motion);
}

void Player::Update() {
    if (RunnerClock::Paused()) return;
    // EndTut sets Move, and the same press still satisfies the test below, so one touch both
    // closes the hint and starts the run.
    if (mv::Input::GetMouseButtonDown() && Tut && Tut->activeSelf()) EndTut();
    if (LookAt) LookAt->transform().SetPosition(transform().position());
    if (timedOut_) return;
    if (Move && (mv::Input::GetMouseButtonDown() || StartRun)) {
        if (!StartRun) {
            StartRun = true;
            if (ActionManager* am = ActionManager::manager) {
                am->countdown = true;
                Show(am->TimerGO, true);
                Show(am->GetHelpObj, true);
            }
        }
        SetAnim("Run", true);
        Steer();
    } else if (!Move) {
        SetAnim("Run", false);
    }
    if (Criminal && Criminal->Lose) {
        Move = false;
        SetAnim("Fall", false);
        SetAnim("Run", false);
        glm::vec3 p = transform().position();
        transform().SetEulerAngles({0.f, 180.f, 0.f});
        transform().SetPosition({-80.f, p.y, p.z});
    }
    // StartRun guards the timer reading, so a low value before the run cannot end it.
    if (StartRun && RunnerClock::TimeUp()) {
        // Time is up: the hunter stops for good, beaten.
        timedOut_ = true;
        Move = false;
        SetAnim("Fall", false);
        SetAnim("Run", false);
        SetAnim("Lose", true);
    }
}

void Player::OnTriggerEnter(mv::Collider* other) {
    if (!other || timedOut_) return;
    mv::GameObject* hit = other->gameObject();
    // Stop covers the 0.5 s until Collapse resumes, so touching another obstacle meanwhile does
    // not start a second fall.
    if (hit->CompareTag("Obstacle") && !Stop) {
        Stop = true;
        Move = false;
        SetAnim("Fall", true);
        SetAnim("Run", false);
        RoleFeedback::Vibrate(100);
        StartCoroutine(Collapse());
    } else if (hit->CompareTag("Jump")) {
        // The boosts add up, 5 to 6.5 to 8; Speed merely hides the RunFast object after 2 s.
        speed += kPadBoost;
        Show(RunFast, true);
        StartCoroutine(Speed());
    }
}

mv::Routine Player::Collapse() {
    co_await mv::Wait(0.5f);
    Stop = false;
    // If the time ran out during the fall, Move and the Run animation must stay off.
    if (timedOut_) co_return;
    Move = true;
    SetAnim("Fall", false);
    SetAnim("Run", true);
}

mv::Routine Player::Speed() {
    co_await mv::Wait(2.f);
    Show(RunFast, false);
}

}  // namespace moonvale
