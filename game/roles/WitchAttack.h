#pragma once
// The Witch's mini-game: she chooses to kill the victim (thunder strikes on
// every tap against a slow recovery) or to revive it (water poured from a jar
// fills an empty bar). The choice is remembered for the interrogation round.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace mv {
class Animator;
class Button;
class ParticleSystem;
}  // namespace mv

namespace moonvale {

class WitchAttack : public mv::Component {
public:
    static WitchAttack* instance;
    static constexpr float kStrike = 0.05f, kRecovery = 0.001f, kPour = 0.05f;

    mv::Ref<mv::GameObject> Tut, Hand, KillTut, ReviveTut;
    mv::Ref<mv::ParticleSystem> ThunderVictim, Revive, Water;
    mv::Ref<mv::GameObject> Jar;
    mv::Ref<mv::Button> RevivalBtn, KillBtn;
    mv::Ref<mv::GameObject> Victim;
    mv::Ref<mv::Animator> animatorVictim, animator;
    mv::Ref<mv::GameObject> tutorial;
    mv::Sequence sequenceTut;
    // The set's coordinates: the victim's place for a revive, the jar tilted and at rest.
    glm::vec3 victimRevivePosition{20.6f, 0.4f, -13.6f};
    glm::vec3 jarPourPosition{20.37f, 0.327f, -9.7f};
    glm::vec3 jarRestPosition{22.8f, 3.51f, -9.7f};

    bool Kill = false, play = false, Stop = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    mv::Routine DelayStart();
    void ClickKillBtn();
    void ClickRevivalBtn();
    void StartTut();
    void EndTut();
    void InitTut();

private:
    void Choose(bool kill);
    void BeginPlay();
    void KillStep();
    void ReviveStep();
};

}  // namespace moonvale
