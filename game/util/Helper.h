#pragma once
// Small text and time helpers of the meta-game: countdown texts, the daily
// refill test, and the waits that start at a stored date-time stamp.
//
// The device clock is the only clock and may be moved either way. A wait that
// started at a stamp has period - (now - stamp) left, clamped to [0, period];
// a stamp later than now is taken as now (the caller stores the rewritten
// text), so a clock moved back never makes a wait longer than one period.
// A stamp that does not parse counts as a finished wait.
#include <string>

#include "engine/core/Clock.h"

namespace moonvale {

class Helper {
public:
    // 29, 5, true -> "29M 05S"; 29, 5, false -> "29:05". Negative parts read as 0.
    static std::string FormatTime(int minute, int second, bool isSpaceSpecial);

    // True when the text is empty or unreadable, or when now is at least one day
    // after the stamp's local midnight. A stamp later than now is not a new day
    // (see NormalizeStamp: the caller rewrites it so the next day refills).
    // isUnbiasedTime has no effect.
    static bool CheckNewDay(const std::string& stringTimeCheck, bool isUnbiasedTime);

    // The stamp text as it should be stored: the current time when the stamp
    // parses and is later than now, else the text itself.
    static std::string NormalizeStamp(const std::string& stamp);

    // Seconds left of a wait of `period` seconds that started at `stamp`.
    static double RemainingWait(const std::string& stamp, double period);
    static double RemainingWait(mv::Clock::TimePoint stamp, double period);
};

// A stored stamp, parsed again only when its text changes: the gift's
// countdown reads it every frame.
class StampCache {
public:
    // Returns whether the text parsed; `time` holds the parsed stamp.
    bool Read(const std::string& text);
    bool valid() const { return valid_; }
    mv::Clock::TimePoint time() const { return time_; }

private:
    std::string text_;
    bool hasText_ = false;
    bool valid_ = false;
    mv::Clock::TimePoint time_{};
};

}  // namespace moonvale
