#pragma once
// The win screen's multiplier bar: a handle sweeps back and forth over five
// zones; the zone under it multiplies the coin bonus a video pays.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace mv {
class RectTransform;
}

namespace moonvale {

class ForceBar : public mv::Component {
public:
    static constexpr float kSweepSeconds = 1.2f;  // each way

    mv::Ref<mv::RectTransform> handle;  // anchored x measured from the bar's left end
    float MinPosition = 0.f, MaxPosition = 800.f;
    std::array<int, 5> values{2, 4, 6, 4, 2};

    void OnEnable() override;
    void OnDisable() override;

    // The multiplier under the handle; outside the travel reads the end zones.
    int GetValue() const;
    static int ZoneValue(float handleX, float minPosition, float maxPosition, const std::array<int, 5>& values);
    void StopRunning();

private:
    mv::Tween handleAnimation;
};

}  // namespace moonvale
