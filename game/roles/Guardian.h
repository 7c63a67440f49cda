#pragma once
// A shield version of the fruit game: a villager runs to and fro, weapons fall
// on him, and the player drags the shield (this object's character controller)
// to block them; the shield follows the finger at the same pace whatever the
// frame rate or time scale. It starts from its own start card and has no tutorial.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/roles/FingerDrag.h"

namespace mv {
class Button;
class CharacterController;
}  // namespace mv

namespace moonvale {

class Guardian : public mv::Component {
public:
    static constexpr int kWeapons = 30;
    static constexpr float kEvery = 1.5f, kRunSpeed = 1.f;
    static constexpr float kLeftX = 19.f, kRightX = 23.f, kLaneZ = 40.f, kSpawnY = 9.f;
    // The shield stays under the finger: the lawn's width on screen is some 6.5
    // units across the 1080-unit canvas; it eases to the finger's place at this
    // rate (per real second) and keeps to the stretch where the axes fall.
    static constexpr float kUnitsPerCanvas = 6.5f / 1080.f, kFollowRate = 16.f;
    static constexpr float kShieldLow = 18.4f, kShieldHigh = 23.6f;

    mv::Ref<mv::GameObject> thisObject;  // carried
    mv::Ref<mv::GameObject> Victim;      // the running villager
    mv::Ref<mv::GameObject> shield;      // carried
    mv::PrefabRef weapon;
    mv::Ref<mv::CharacterController> character;
    mv::Ref<mv::Button> CloseBtn;
    bool run = false;
    FingerFollow drag;
    glm::vec3 pos{kLeftX, kSpawnY, kLaneZ};
    bool Play = false;
    float wait = 3.f;  // not read

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void CLickClose();
    mv::Routine Obstacle1();
    mv::Routine Obstacle2();
    mv::Routine Obstacle3();

    int spawned() const { return spawned_; }

private:
    mv::Routine Drop(bool logPositions);
    int spawned_ = 0;
};

// The Guardian's falling weapon: blocked by the shield, it costs the villager a
// quarter of the bar when it reaches him while the countdown runs.
class FallingAxe : public mv::Component {
public:
    static constexpr float kHit = 0.25f;
    float speed = 3.f;
    float spin = 360.f;  // degrees a second, for the look of it

    void Update() override;
    void OnTriggerEnter(mv::Collider* other) override;
    bool done() const { return done_; }

private:
    bool done_ = false;
};

}  // namespace moonvale
