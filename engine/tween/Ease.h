#pragma once
// Easing curves for tweens: progress in [0, 1] mapped to eased progress.
// Every curve meets its end points exactly (0 -> 0, 1 -> 1); Back and Elastic
// overshoot in between.

namespace mv {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

// The eased value of t (clamped to [0, 1]).
float EaseEvaluate(Ease ease, float t);
// The curve's name as code writes it ("OutQuad"), for logs and test names.
const char* EaseName(Ease ease);

}  // namespace mv
