/*
 * Builds tweens that read and write a rect's anchoredPosition through small getter and setter
 * lambdas, with the rect itself as the tween's target.
 */
#include "game/ui/UiTweens.h"

#include "engine/ui/RectTransform.h"

namespace moonvale {

mv::Tween UiTweens::AnchorMove(mv::RectTransform* rt, glm::vec2 end, float duration) {
    return mv::Tweens::To<glm::vec2>(
        rt, [rt] { return rt->anchoredPosition; }, [rt](glm::vec2 v) { rt->anchoredPosition = v; }, end, duration);
}

mv::Tween UiTweens::AnchorMoveAxis(mv::RectTransform* rt, int axis, float end, float duration) {
    // Only the chosen component is written, so a tween on x and one on y can run on the same rect
    // together.
    return mv::Tweens::To<float>(
        rt, [rt, axis] { return rt->anchoredPosition[axis]; }, [rt, axis](float v) { rt->anchoredPosition[axis] = v; },
        end, duration);
}

}  // namespace moonvale
