#pragma once
// Puts the player on a chosen level, as the driver's "level N" and the option
// "--level N" ask: levels 1 to N-1 complete, N unlocked and current, saved.
#include <string>

namespace moonvale {

class LevelJump {
public:
    // Only in the lobby (the main scene alone, no level running); false with the reason otherwise.
    static bool Apply(int level, std::string& why);
    // Applies once the lobby is up (the start scene loads it a few seconds in).
    static void ApplyInLobby(int level);
    // The driver command "level N".
    static void Register();
};

}  // namespace moonvale
