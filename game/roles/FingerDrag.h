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

// A finger held down carries an object sideways under it: the object's goal
// moves by the finger's horizontal travel (canvas units times
// `unitsPerCanvas`), kept within [low, high], and the object eases to its goal
// in real time. So a drag moves it as far whatever the frame rate or the game's
// time scale, and a release lets it come to rest at the goal, never beyond.
struct FingerFollow {
    bool isMoving = false;
    float grabX = 0.f;    // the pointer's x when the touch began (canvas units)
    float grabGoal = 0.f; // the goal then
    float goal = 0.f;
    bool hasGoal = false;

    // One frame: the x motion to move by, from `current`, with easing `rate` per second.
    float Step(float current, float unitsPerCanvas, float low, float high, float rate);
};

}  // namespace moonvale
