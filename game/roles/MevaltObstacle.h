#pragma once
// One falling fruit of the Bodyguard's game: falls at its own speed, costs the
// villager health when it reaches the ground ("Land") and cheers him up when
// the catcher ("Victim") takes it. Hidden for good once the countdown is off.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace mv {
class Animator;
class CharacterController;
class MeshRenderer;
class ParticleSystem;
struct Sprite;
}  // namespace mv

namespace moonvale {

class Bodyguard;

class MevaltObstacle : public mv::Component {
public:
    static constexpr float kDrop = 0.25f, kLateDrop = 0.2f, kMaxStep = 0.2f;
    static constexpr float kHelpSlow = 1.5f, kSlowest = 2.f, kLateSpeedUp = 1.f;
    static constexpr int kLateLevel = 11;
    static MevaltObstacle* obstacle;  // the last fruit created, not read

    mv::Ref<mv::CharacterController> Victim;
    mv::Ref<mv::Animator> animatorVictim;  // carried
    float speed = 3.5f;
    std::vector<mv::Ref<mv::ParticleSystem>> EmojiHappy, EmojiSad;
    mv::Ref<mv::ParticleSystem> FXVictim, TriggerLand;
    mv::Ref<mv::MeshRenderer> Face;
    std::shared_ptr<mv::Sprite> MouthHappy, EyeHappy, MouthSad, EyeSad;
    mv::Ref<mv::GameObject> model;  // what "showing the fruit" shows

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(mv::Collider* other) override;

    mv::Routine Delay();
    bool landed() const { return landed_; }
    // The fruit in the scene now, oldest first.
    static const std::vector<MevaltObstacle*>& Live();
    // Told of each catch and each drop (the spawner's game).
    mv::Ref<Bodyguard> owner;
    // Health one fruit on the ground costs on a level.
    static float DropCost(int level);

private:
    void Land();
    void Caught();
    void SetFace(const std::shared_ptr<mv::Sprite>& eyes, const std::shared_ptr<mv::Sprite>& mouth);
    bool landed_ = false, caught_ = false;
};

}  // namespace moonvale
