#pragma once
// Whether the internet counts as reachable. Windowed runs ask the OS (some
// interface up, not loopback, with an address); headless runs count as online
// so offline CI machines still play. An override (the driver's "network on|off")
// beats both until cleared ("network os"). Safe to read from any thread.
#include <optional>

namespace mv {

class Reachability {
public:
    static bool IsReachable();
    static void SetOverride(std::optional<bool> online);
    static std::optional<bool> Override();
    // Headless runs have no OS network state to ask.
    static void SetHeadless(bool headless);
    static bool Headless();
    // The OS's answer, whatever the mode.
    static bool OsReachable();
};

}  // namespace mv
