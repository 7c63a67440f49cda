/*
 * Builds functions that turn eased progress into an offset from the tween's start value. Shake
 * draws its random points once, up front, and the returned function only interpolates between
 * them, so a replayed tween repeats the same motion. Punch keeps no table and computes a shrinking
 * sine wave on each call.
 */
#include "engine/tween/TweenPaths.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace mv {
namespace {
constexpr float kPi = 3.14159265358979f;

// Retries until a point of the cube falls inside the unit ball; normalising every cube point would
// favour the corners.
glm::vec3 RandomUnit() {
    for (;;) {
        const glm::vec3 v(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        const float len = glm::length(v);
        if (len > 0.1f && len <= 1.f) return v / len;
    }
}

// The opposite of previous, turned by up to randomness degrees about a random axis.
glm::vec3 NextDirection(const glm::vec3& previous, float randomness) {
    const glm::vec3 base = -previous;
    glm::vec3 axis = glm::cross(base, RandomUnit());
    // A random vector nearly parallel to base leaves no axis to normalise, so the plain reversal
    // is used.
    if (glm::length(axis) < 1e-4f) return base;
    const float angle = glm::radians(Random::Range(-randomness, randomness));
    return glm::angleAxis(angle, glm::normalize(axis)) * base;
}
}  // namespace

TweenPaths::Path TweenPaths::Shake(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                   bool fadeOut) {
    // Vibrato 10 over 0.5 s gives 5 segments, hence 4 jolts; the minimum of 2 keeps one.
    const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    auto points = std::make_shared<std::vector<glm::vec3>>(segments + 1, glm::vec3(0.f));
    glm::vec3 direction = RandomUnit();
    for (int i = 1; i < segments; ++i) {
        const float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(segments) : 1.f;
        (*points)[i] = direction * strength * fade;
        direction = NextDirection(direction, randomness);
    }
    // points[0] and points[segments] stay zero: the shake starts and ends at rest.
    return [points, segments](const glm::vec4& start, float p) {
        const float at = std::clamp(p, 0.f, 1.f) * static_cast<float>(segments);
        // At p = 1 with 5 segments, at is 5; capping i at 4 makes f 1 and keeps i + 1 on the last
        // point.
        const int i = std::min(static_cast<int>(at), segments - 1);
        const float f = at - static_cast<float>(i);
        const glm::vec3 offset = (*points)[i] * (1.f - f) + (*points)[i + 1] * f;
        return start + glm::vec4(offset, 0.f);
    };
}

TweenPaths::Path TweenPaths::Punch(const glm::vec3& punch, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    return [punch, swings, elasticity](const glm::vec4& start, float p) {
        float wave = std::sin(p * kPi * swings);
        // Only the swings against punch are scaled: elasticity 0 removes them, 1 leaves them full.
        if (wave < 0.f) wave *= elasticity;
        return start + glm::vec4(punch * (wave * (1.f - p)), 0.f);
    };
}

}  // namespace mv
