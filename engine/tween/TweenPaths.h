#pragma once
// Value paths for tweens that do not go from a start to an end: shakes and
// punches. Each maps the start value and eased progress to a value, and gives
// back the start value exactly at progress 1.
#include <functional>
#include <glm/glm.hpp>

namespace mv {

class TweenPaths {
public:
    using Path = std::function<glm::vec4(const glm::vec4& start, float progress)>;

    // Random jolts of up to strength per axis, vibrato per second, each turned up to
    // randomness degrees from the opposite of the last; fading out when asked.
    // Drawn from the game's seeded Random when the shake is made.
    static Path Shake(float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut);
    // A decaying swing out along punch and back, vibrato half-swings long.
    static Path Punch(const glm::vec3& punch, int vibrato, float elasticity);
};

}  // namespace mv
