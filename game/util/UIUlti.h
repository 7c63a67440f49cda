#pragma once
// Small shared helpers of the game's scripts.
#include <vector>

#include <glm/glm.hpp>

namespace moonvale {

class UIUlti {
public:
    // True while the pointer is over a UI element that takes taps (buttons,
    // panels); bubbles, arrows and the tutorial overlay do not count.
    static bool IsPointerOverUIObject();
    // A y-only rotation that turns from `from` to face `to` (Euler degrees).
    static glm::vec3 FaceAboutVertical(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace moonvale
