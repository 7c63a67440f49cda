#pragma once
// The side-step level's movement controller: opens on a wide view, switches to
// the playing view, and slides the player's figure left and right with the
// finger's horizontal speed, gliding to a stop after it lifts.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace mv {
class CameraBrain;
class CharacterController;
class VirtualCamera;
}  // namespace mv

namespace moonvale {

class MoveInX : public mv::Component {
public:
    static constexpr float kSwitchDelay = 1.5f, kStartDelay = 2.7f;

    mv::Ref<mv::CharacterController> Player;
    mv::Ref<mv::VirtualCamera> Cam1, Cam2;
    mv::Ref<mv::CameraBrain> Cam;
    float speed = 5.f;
    float speedVel = 10.f;
    bool isMoving = false;
    glm::vec2 deltaPos{0.f}, previousOffset{0.f}, offset{0.f};
    glm::vec3 velocity{0.f};

    void Start() override;
    void Update() override;
    mv::Routine DelayStart();
    mv::Routine DelayStart1();
    bool Moving() const { return moving_; }

    // Pointer position in pixels of the 1080-wide reference.
    static glm::vec2 ReferencePointer();

private:
    bool moving_ = false;
};

}  // namespace moonvale
