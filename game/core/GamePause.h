#pragma once
// Pauses that several screens may hold at once (the settings screen, the
// connectivity panel, the game controller's Pause). Time stands still while any
// pause is held and runs again when the last one is released; each holder
// releases only its own. The role-action countdown, which steps per frame and not
// by scaled time, is stopped with the first hold and restored, as it was, with
// the last release.
namespace moonvale {

class GamePause {
public:
    static void Hold(const void* owner);
    static void Release(const void* owner);
    static bool Held();
    static bool HeldBy(const void* owner);
    // Drops every hold without touching time (a new run, tests).
    static void Clear();
};

}  // namespace moonvale
