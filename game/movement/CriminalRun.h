#pragma once
// The wolf of the Hunter's chase: runs ahead down the track once the hunter has
// started, drifts between the lane's bounds, falls for 0.3 s at each obstacle
// (slower for good) and escapes when it reaches the den ("Destination").
// Static `instance`: the live wolf, null once it is gone.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace mv {
class Animator;
}

namespace moonvale {

class Player;

class CriminalRun : public mv::Component {
public:
    static constexpr float kStartSpeed = 5.f, kObstacleSlow = 1.5f, kLevelFiveSlow = 0.01f;
    static constexpr int kSlowLevel = 5;
    static constexpr float kLateTime = 120.f;
    static CriminalRun* instance;

    mv::Ref<mv::Animator> animator;
    mv::Ref<Player> player;
    float speed = kStartSpeed;
    bool Move = false;
    float x = 0.f;
    bool run = false;
    bool go = false;
    float timeRemaining = 0.f;
    bool Lose = false;
    mv::Event<bool> EndGame;  // never raised

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(mv::Collider* other) override;

    mv::Routine DelayStart();
    mv::Routine Collapse();
    // Time ran out: the wolf stands in its win pose for good.
    bool timedOut() const { return timedOut_; }

private:
    struct Lane { float centre, low, high; };
    void Running(const Lane& lane);
    void SetAnim(const char* name, bool value);
    bool timedOut_ = false;
};

}  // namespace moonvale
