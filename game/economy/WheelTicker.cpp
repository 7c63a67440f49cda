/*
 * Feeds unscaled frame time to the hidden wheel's countdown, so a zero time scale does not stop
 * it, and refreshes the dot every half second.
 */
#include "game/economy/WheelTicker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/economy/LuckyWheel.h"

namespace moonvale {

void WheelTicker::Update() {
    const float dt = mv::Time::unscaledDeltaTime();
    if (wheel && !wheel->IsShow() && wheel->isCoutdown) wheel->Countdown(dt);
    sinceDot_ += dt;
    if (redDot && sinceDot_ >= 0.5f) {
        sinceDot_ = 0.f;
        redDot->SetActive(LuckyWheel::FreeSpinReady());
    }
}

}  // namespace moonvale
