#pragma once
// The wall clock the game reads for its stored date-time texts. Tests and the
// driver's "clock +SECONDS" / "clock -SECONDS" move it either way without
// waiting; tests may pin it so every reading is exact.
#include <chrono>

namespace mv {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    static void Advance(double seconds);
    static void Reset();  // back to the system clock: no offset, not pinned
    // Stops the clock at t; Advance then moves the pinned time.
    static void Pin(TimePoint t);
    static double OffsetSeconds();
};

}  // namespace mv
