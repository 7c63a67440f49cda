#pragma once
// Tweens of a UI element's layout (its anchored position), which the transform
// shortcuts do not reach: UI layout ignores the transform's local position.
#include <glm/glm.hpp>

#include "engine/tween/Tweens.h"

namespace mv {
class RectTransform;
}

namespace moonvale {

class UiTweens {
public:
    static mv::Tween AnchorMove(mv::RectTransform* rt, glm::vec2 end, float duration);
    // One axis (0 x, 1 y); the other stays free for other tweens.
    static mv::Tween AnchorMoveAxis(mv::RectTransform* rt, int axis, float end, float duration);
};

}  // namespace moonvale
