#pragma once
// The clock the meta-game's waits and stamps read: the wall clock, but never
// earlier than the latest time the game has seen. The latest time is kept in
// the store under "TimeLatestSeen" (UTC), so a clock moved back neither
// restarts a wait nor makes a later move forward count twice: a wait measured
// across a backward change keeps counting from the later time it had seen.
//
// The latest time is stored with every stamp (Stamp), and otherwise once it
// is kFlushSeconds past the stored one, so reading the clock every frame
// writes rarely; after a restart the stored time is at least as late as any
// stamp. Without an open store it is the plain wall clock.
#include <string>

#include "engine/core/Clock.h"

namespace moonvale {

class StampClock {
public:
    static constexpr const char* kLatestKey = "TimeLatestSeen";
    static constexpr double kFlushSeconds = 60.0;

    // The later of the wall clock and the latest time seen.
    static mv::Clock::TimePoint Now();
    // Now() as the text a stamp is stored in (UTC), with the latest time seen
    // stored at it too: a wait that starts now can never start earlier later on.
    static std::string Stamp();
};

}  // namespace moonvale
