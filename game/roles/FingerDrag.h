#pragma once
// A finger dragged sideways, smoothed into a velocity: the catcher of the fruit
// game and the Guardian's shield follow it. Pointer positions are in canvas
// units (1080 across), so a drag moves as far on every screen; only the
// horizontal part of a drag counts.
#include <glm/glm.hpp>

namespace moonvale {

struct FingerDrag {
    bool isMoving = false;
    glm::vec2 previousOffset{0.f}, offset{0.f}, deltaPos{0.f};
    glm::vec3 velocity{0.f};

    // One frame of input: `rate` is the smoothing per second; `easeWhenIdle`
    // lets the velocity die out after a release instead of stopping at once.
    // Returns the velocity to move by this frame.
    glm::vec3 Step(float rate, bool easeWhenIdle);
    // The pointer in canvas units.
    static glm::vec2 Pointer();
};

}  // namespace moonvale
