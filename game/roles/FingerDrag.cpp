#include "game/roles/FingerDrag.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasScaler.h"

namespace moonvale {

glm::vec2 FingerDrag::Pointer() { return mv::CanvasScaler::ScreenToCanvas(mv::Input::mousePosition()); }

glm::vec3 FingerDrag::Step(float rate, bool easeWhenIdle) {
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

}  // namespace moonvale
