/*
 * Maps tween progress to eased progress through a table of plain functions indexed by the Ease
 * enum. EaseEvaluate handles both ends itself and passes only values strictly between 0 and 1 to
 * the curve, so the formulas needn't be exact or defined outside that range. Many Out and InOut
 * curves are built by mirroring or halving another one.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace mv {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

float Linear(float t) { return t; }
float InSine(float t) { return 1.f - std::cos(t * kPi / 2.f); }
float OutSine(float t) { return std::sin(t * kPi / 2.f); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1.f) / 2.f; }
float InPow(float t, float p) { return std::pow(t, p); }
float OutPow(float t, float p) { return 1.f - std::pow(1.f - t, p); }
// The two halves meet at 0.5. With p = 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives
// 1 - 0.125 / 2 = 0.9375.
float InOutPow(float t, float p) {
    return t < 0.5f ? std::pow(2.f, p - 1.f) * std::pow(t, p) : 1.f - std::pow(-2.f * t + 2.f, p) / 2.f;
}
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1.f - (1.f - t) * (1.f - t); }
float InOutQuad(float t) { return InOutPow(t, 2.f); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return OutPow(t, 3.f); }
float InOutCubic(float t) { return InOutPow(t, 3.f); }
float InQuart(float t) { return InPow(t, 4.f); }
float OutQuart(float t) { return OutPow(t, 4.f); }
float InOutQuart(float t) { return InOutPow(t, 4.f); }
float InQuint(float t) { return InPow(t, 5.f); }
float OutQuint(float t) { return OutPow(t, 5.f); }
float InOutQuint(float t) { return InOutPow(t, 5.f); }
// At t = 0 this would give 2^-10, about 0.001, rather than 0.
float InExpo(float t) { return std::pow(2.f, 10.f * t - 10.f); }
float OutExpo(float t) { return 1.f - std::pow(2.f, -10.f * t); }
float InOutExpo(float t) {
    return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
}
float InCirc(float t) { return 1.f - std::sqrt(1.f - t * t); }
float OutCirc(float t) { return std::sqrt(1.f - (t - 1.f) * (t - 1.f)); }
float InOutCirc(float t) {
    return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                    : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
}
// Negative until t reaches kBack / (kBack + 1), about 0.63, which is the pull back before the
// move. A larger kBack deepens it.
float InBack(float t) { return (kBack + 1.f) * t * t * t - kBack * t * t; }
float OutBack(float t) { return 1.f - InBack(1.f - t); }
float InOutBack(float t) {
    const float c = kBack * 1.525f;
    return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c + 1.f) * 2.f * t - c)) / 2.f
                    : (std::pow(2.f * t - 2.f, 2.f) * ((c + 1.f) * (t * 2.f - 2.f) + c) + 2.f) / 2.f;
}
// The 0.75 shift starts the sine at -1, so the curve begins at 0. At t = 1 the remaining swing
// would leave about 1.0005.
float OutElastic(float t) {
    return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
}
float InElastic(float t) { return 1.f - OutElastic(1.f - t); }
float InOutElastic(float t) {
    return t < 0.5f ? InElastic(2.f * t) / 2.f : 0.5f + OutElastic(2.f * t - 1.f) / 2.f;
}
float OutBounce(float t) {
    // Four parabolas of shrinking height: {end of the bounce, its centre, its floor}.
    constexpr float n = 7.5625f, d = 2.75f;
    constexpr float bounces[][3] = {{1.f / d, 0.f, 0.f},
                                    {2.f / d, 1.5f / d, 0.75f},
                                    {2.5f / d, 2.25f / d, 0.9375f},
                                    {1.f, 2.625f / d, 0.984375f}};
    // For t = 0.5 the second row applies: u = 0.5 - 1.5 / 2.75, about -0.045, and the result is
    // 0.015625 + 0.75 = 0.765625. The last row accepts every t, so the loop always returns.
    for (const auto& b : bounces) {
        if (t < b[0] || b[0] == 1.f) {
            const float u = t - b[1];
            return n * u * u + b[2];
        }
    }
    return 1.f;
}
float InBounce(float t) { return 1.f - OutBounce(1.f - t); }
float InOutBounce(float t) {
    return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
}

struct Curve {
    const char* name;
    float (*fn)(float);
};
// In the order of the Ease enum.
constexpr Curve kCurves[] = {
    {"Linear", Linear},           {"InSine", InSine},
    {"OutSine", OutSine},         {"InOutSine", InOutSine},
    {"InQuad", InQuad},           {"OutQuad", OutQuad},
    {"InOutQuad", InOutQuad},     {"InCubic", InCubic},
    {"OutCubic", OutCubic},       {"InOutCubic", InOutCubic},
    {"InQuart", InQuart},         {"OutQuart", OutQuart},
    {"InOutQuart", InOutQuart},   {"InQuint", InQuint},
    {"OutQuint", OutQuint},       {"InOutQuint", InOutQuint},
    {"InExpo", InExpo},           {"OutExpo", OutExpo},
    {"InOutExpo", InOutExpo},     {"InCirc", InCirc},
    {"OutCirc", OutCirc},         {"InOutCirc", InOutCirc},
    {"InBack", InBack},           {"OutBack", OutBack},
    {"InOutBack", InOutBack},     {"InElastic", InElastic},
    {"OutElastic", OutElastic},   {"InOutElastic", InOutElastic},
    {"InBounce", InBounce},       {"OutBounce", OutBounce},
    {"InOutBounce", InOutBounce},
};
// Catches a missing or extra row but not two swapped ones; a new curve must take the same place in
// the enum and the table.
static_assert(sizeof(kCurves) / sizeof(kCurves[0]) == static_cast<int>(Ease::Count));

// A value outside the enum, or Count itself, falls back to row 0, Linear, for both the function
// and the name.
const Curve& CurveOf(Ease e) {
    const int i = static_cast<int>(e);
    return kCurves[(i >= 0 && i < static_cast<int>(Ease::Count)) ? i : 0];
}
}  // namespace

// The first test is written as a negation so that NaN also gives 0.
float EaseEvaluate(Ease ease, float t) {
    // The formulas only approach their end points in float arithmetic (Expo, Back):
    // pin them so a finished tween lands exactly on its end value.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    return CurveOf(ease).fn(t);
}

const char* EaseName(Ease ease) { return CurveOf(ease).name; }

}  // namespace mv
