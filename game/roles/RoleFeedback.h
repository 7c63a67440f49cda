#pragma once
// The role games' sounds and vibrations, through the game controller's services.
#include "game/audio/GameSound.h"

namespace moonvale {

class RoleFeedback {
public:
    static void Play(GameSound sound);
    static void Stop(GameSound sound);
    static void Button();
    // Through the game controller's vibrator (which obeys the setting).
    static void Vibrate(long milliseconds);
};

}  // namespace moonvale
