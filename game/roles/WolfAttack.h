#pragma once
// The Wolf's mini-game: the wolf runs up to a villager and every tap is a bite
// that drains the victim's health bar, which slowly refills. The controller
// (ActionManager) judges the end; this game only moves the shared state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace mv {
class Animator;
class Button;
class Image;
}  // namespace mv

namespace moonvale {

class WolfAttack : public mv::Component {
public:
    static constexpr float kBite = 0.05f, kRecovery = 0.002f;

    mv::Ref<mv::GameObject> Hand, Tutorial, Wolf, Victim;
    std::vector<mv::Ref<mv::Image>> blood;
    mv::Ref<mv::Animator> animationWolf, animationVictim;
    mv::Ref<mv::Button> CloseBtn;
    mv::Sequence sequenceTut;
    glm::vec3 target{-24.f, 0.2f, 29.5f};  // where the wolf stops, in the set's coordinates

    bool Play = false, Startgame = false, Click = false, stop = false;
    float LastIndex = 0.f;
    float AnimWolf = 0.f;

    void Start() override;
    void Update() override;

    mv::Routine DelayStart();
    void ClickClose();
    void StartTut();
    void EndTut();
    void InitTut();

    // The next attack variant: uniform over 0..2, never the last one again.
    static int NextVariant(int drawn, int last);

private:
    void BeginPlay();
    void Bite();
    void HideSplashes();
};

}  // namespace moonvale
