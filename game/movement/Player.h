#pragma once
// The hunter of the Hunter's chase: runs forward at its own speed once the
// first touch starts the chase, steered sideways by dragging; falls for 0.5 s
// at an obstacle and gains speed for good on each jump pad.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace mv {
class Animator;
class CharacterController;
}  // namespace mv

namespace moonvale {

class CriminalRun;

class Player : public mv::Component {
public:
    static constexpr float kStartSpeed = 5.f, kPadBoost = 1.5f, kSmoothing = 0.2f;
    static constexpr int kTutorialLevel = 5;

    mv::Ref<mv::GameObject> Tut, Hand;
    mv::Sequence sequenceTut;
    mv::Ref<mv::CharacterController> controller;
    mv::Ref<mv::Animator> animator;
    mv::Ref<mv::GameObject> LookAt;
    mv::Ref<CriminalRun> Criminal;
    float speed = kStartSpeed;
    bool isMoving = false;
    bool Move = false;
    mv::Ref<mv::GameObject> RunFast;
    float xPos = 0.f;
    glm::vec2 deltaPos{0.f}, previousOffset{0.f}, offset{0.f};
    glm::vec3 velocity{0.f};
    bool StartRun = false;
    bool Stop = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(mv::Collider* other) override;

    mv::Routine DelayStart();
    mv::Routine Collapse();
    mv::Routine Speed();
    void InitTut();
    void StartTut();
    void EndTut();

    bool timedOut() const { return timedOut_; }

private:
    void Steer();
    void SetAnim(const char* name, bool value);
    bool timedOut_ = false;
    bool started_ = false;  // the start delay has passed
};

}  // namespace moonvale
