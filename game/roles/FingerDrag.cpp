/*
 * Turns pointer input into sideways motion in two ways. FingerDrag smooths the frame-to-frame
 * travel into a velocity, while FingerFollow keeps a goal position and returns the part of the way
 * to cover this frame. Both carry state between frames, so Step is meant to run once per frame.
 */
#include "game/roles/FingerDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasScaler.h"

namespace moonvale {

glm::vec2 FingerDrag::Pointer() { return mv::CanvasScaler::ScreenToCanvas(mv::Input::mousePosition()); }

glm::vec3 FingerDrag::Step(float rate, bool easeWhenIdle) {
    // At rate 4.5 a frame of 1/60 second gives 0.075. The clamp keeps a long frame from
    // overshooting the target.
    const float t = std::clamp(rate * mv::Time::deltaTime(), 0.f, 1.f);
    if (mv::Input::GetMouseButtonDown()) {
        isMoving = true;
        previousOffset = Pointer();
    }
    if (mv::Input::GetMouseButtonUp()) {
        isMoving = false;
        if (!easeWhenIdle) velocity = glm::vec3(0.f);
    } else if (isMoving) {
        offset = Pointer();
        deltaPos = offset - previousOffset;
        previousOffset = offset;
        velocity += (glm::vec3(deltaPos.x, 0.f, 0.f) - velocity) * t;
        return velocity;
    } else if (!easeWhenIdle) {
        velocity = glm::vec3(0.f);
    }
    if (easeWhenIdle) velocity += (glm::vec3(0.f) - velocity) * t;
    return velocity;
}

float FingerFollow::Step(float current, float unitsPerCanvas, float low, float high, float rate) {
    if (!hasGoal) {
        goal = std::clamp(current, low, high);
        hasGoal = true;
    }
    if (mv::Input::GetMouseButtonDown()) {
        isMoving = true;
        grabX = FingerDrag::Pointer().x;
        grabGoal = goal;
    }
    // Measured from where the touch began, so rounding does not build up over a long drag.
    if (isMoving) goal = std::clamp(grabGoal + (FingerDrag::Pointer().x - grabX) * unitsPerCanvas, low, high);
    if (mv::Input::GetMouseButtonUp()) isMoving = false;
    // At rate 16 a frame of 1/60 second covers about 23% of the remaining way; two frames half as
    // long cover the same.
    const float ease = 1.f - std::exp(-rate * mv::Time::unscaledDeltaTime());
    return (goal - current) * ease;
}

}  // namespace moonvale
