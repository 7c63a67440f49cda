#pragma once
// The map's camera rig: dragging pans it over the table (the table follows the
// finger one to one), letting go glides on
// for two seconds in the drag's direction, as far as the drag was fast. Touches
// over the map's buttons leave it alone. The rig stays over the table.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace mv {
class Camera;
class GameObject;
}  // namespace mv

namespace moonvale {

class TestMap : public mv::Component {
public:
    mv::Ref<mv::GameObject> virtualCamera;
    mv::Ref<mv::Camera> camera;
    glm::vec3 _touchStart{0.f};
    mv::Tween tween;
    bool _isMoving = false, _isDragEnable = false, isHold = false;
    glm::vec3 directionMove{0.f};
    float _speedDragCurrent = 0.f;
    float _dragEndSpeedMin = 0.1f, _dragEndSpeedMax = 500.f, _dragEndSpeed = 0.1f;
    float TimeDelta = 0.f;
    // Where the rig may go (x and z), so the table never leaves the view.
    glm::vec2 boundsMin{-1e9f}, boundsMax{1e9f};

    void Update() override;
    // How far a release at this drag speed glides: speed x _dragEndSpeed, clamped.
    float GlideDistance(float speed) const;
    glm::vec3 Clamped(glm::vec3 position) const;

private:
    // The pointer's point on the map's plane (the rig's height) through the camera.
    glm::vec3 PointerWorld() const;
    void Release();
};

}  // namespace moonvale
