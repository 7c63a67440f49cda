#pragma once
// Vibrates the phone for the game, if the player's vibration setting allows it.
// Held by the game controller; callers use 100 ms for hits and taps.
#include "engine/core/Component.h"

namespace moonvale {

class VibrationController : public mv::Component {
public:
    // Kept for callers that check it; the vibration path reads the stored setting.
    bool IsAbleToVibrate = true;

    void Start() override;
    void Vibrate(long miliseconds);
};

}  // namespace moonvale
