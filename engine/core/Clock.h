#pragma once
// The wall clock the game reads for its stored date-time texts. Tests and the
// driver's "clock +SECONDS" move it forward without waiting.
#include <chrono>

namespace mv {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    static void Advance(double seconds);
    static void Reset();
    static double OffsetSeconds();
};

}  // namespace mv
