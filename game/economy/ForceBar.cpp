/*
 * Sweeps the handle with an endless tween and reads a multiplier from its position. OnEnable
 * starts the sweep, StopRunning freezes the handle so that GetValue keeps giving the same answer,
 * and OnDisable ends the tween.
 */
#include "game/economy/ForceBar.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace moonvale {

int ForceBar::ZoneValue(float x, float minPosition, float maxPosition, const std::array<int, 5>& values) {
    // With the default range each zone is 800 / 5 = 160 wide, so x = 350 lies in zone 2 and gives
    // 6.
    const float width = (maxPosition - minPosition) / static_cast<float>(values.size());
    // An empty or reversed range has no usable zones and must not reach the division.
    if (width <= 0.f) return values[0];
    int zone = static_cast<int>(std::floor(x / width));
    // Exactly at the right end is zone 5: it counts as the last one, as does anything past it.
    zone = std::clamp(zone, 0, static_cast<int>(values.size()) - 1);
    return values[zone];
}

int ForceBar::GetValue() const {
    return ZoneValue(handle ? handle->anchoredPosition.x : 0.f, MinPosition, MaxPosition, values);
}

void ForceBar::OnEnable() {
    if (!handle) return;
    mv::RectTransform* h = handle.get();
    h->anchoredPosition.x = 0.f;
    // The target is the length of the travel, not MaxPosition, because x counts from the bar's
    // left end.
    handleAnimation = mv::Tweens::To<float>(
                          h, [h] { return h->anchoredPosition.x; }, [h](float x) { h->anchoredPosition.x = x; },
                          MaxPosition - MinPosition, kSweepSeconds)
                          .SetEase(mv::Ease::InOutSine)
                          .SetLoops(-1, mv::LoopType::Yoyo);
}

void ForceBar::OnDisable() { handleAnimation.Kill(); }

void ForceBar::StopRunning() { handleAnimation.Pause(); }

}  // namespace moonvale
