#pragma once
// The Bodyguard's mini-game "Catch Fruits": fruit falls from the tree and the
// player drags the catcher (this object, a character controller) left and
// right under it. Every fruit on the ground costs the villager health; the
// role-action controller wins the action when time runs out with health left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/roles/FingerDrag.h"

namespace mv {
class Animator;
class CharacterController;
}  // namespace mv

namespace moonvale {

class Bodyguard : public mv::Component {
public:
    static constexpr int kTutorialLevel = 3;
    static constexpr int kFruits = 100;
    static constexpr float kEvery = 0.75f, kSmoothing = 4.5f;
    static constexpr int kMinX = 17, kMaxX = 22;
    static constexpr float kSpawnY = 13.5f, kSpawnZ = 42.f;

    mv::Ref<mv::GameObject> Tut, Hand, Tutorial, thisObject, Victim;
    mv::Ref<mv::Animator> animatorVictim;
    std::vector<mv::PrefabRef> Fruit;  // the fruit templates
    mv::Ref<mv::CharacterController> character;
    mv::Sequence sequenceTut;
    FingerDrag drag;
    glm::vec3 pos{0.f};
    float xPos = 0.f;  // carried, not read

    bool Play = false;
    bool endTut = false;
    mv::RoutineHandle spawner;

    void Start() override;
    void Update() override;

    mv::Routine DelayStart();
    mv::Routine Obstacle1();
    void InitTut();
    void StartTut();
    void EndTut();

    int spawned() const { return spawned_; }
    bool stopped() const { return stopped_; }
    int caught() const { return caught_; }
    int dropped() const { return dropped_; }
    // A fruit of this game was caught (true) or reached the ground.
    void Counted(bool caughtIt) { ++(caughtIt ? caught_ : dropped_); }

private:
    void BeginPlay();
    void Stop();
    int spawned_ = 0, caught_ = 0, dropped_ = 0;
    bool stopped_ = false;
};

}  // namespace moonvale
