#pragma once
// The move-around level's movement controller: spawns the line-up, sets the
// game up, and walks the player's figure over the square while a finger drags
// (across the screen for x, twice as fast up and down for depth).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace mv {
class CharacterController;
}

namespace moonvale {

class SpawnSuspect;

class MoveAround : public mv::Component {
public:
    static constexpr float kStartDelay = 1.5f;

    int CurrentLevel = 0;
    mv::Ref<moonvale::SpawnSuspect> spawnSuspect;
    mv::Ref<mv::CharacterController> Player;
    bool isMoving = false;
    bool StartGame = false;
    glm::vec3 currentMovement{0.f};
    glm::vec2 previousOffset{0.f}, offset{0.f}, deltaPos{0.f};
    float lerpTime = 1.f;
    float CurrrentSpeed = 600.f;

    void Start() override;
    void Update() override;
    mv::Routine DelayStart();
    void CheckSpeed();
    // Whether the figure moved faster than 1 cm/s in the last frame.
    bool Moving() const { return moving_; }

private:
    void Step();
    bool moving_ = false;
};

}  // namespace moonvale
