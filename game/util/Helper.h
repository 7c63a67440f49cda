#pragma once
// Small text and time helpers of the meta-game: countdown texts, the daily
// refill test, and the waits that start at a stored date-time stamp.
//
// Waits and days are read on StampClock: the wall clock, never earlier than
// the latest time the game has seen, so moving the device clock back and
// forward again gives no wait back. A wait that started at a stamp has
// period - (now - stamp) left, clamped to [0, period]. Stamps are stored in
// UTC; stamps of older saves, in local time with no zone, are still read (and
// the caller stores them again in UTC). A stamp later than every time the game
// has seen (an older save's, from a clock moved back) is taken as now, so it
// never makes a wait longer than one period. A stamp that does not parse
// counts as a finished wait.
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

    // Reads a stored stamp in either form (UTC, or the older local form).
    static bool ParseStamp(const std::string& stamp, mv::Clock::TimePoint& out);

    // The stamp text as it should be stored: a stamp that parses, in UTC, and
    // no later than now (StampClock); a stamp that does not parse as it is.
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
    // The text is in the UTC form (not an older save's local form).
    bool utc() const { return utc_; }
    mv::Clock::TimePoint time() const { return time_; }

private:
    std::string text_;
    bool hasText_ = false;
    bool valid_ = false;
    bool utc_ = false;
    mv::Clock::TimePoint time_{};
};

}  // namespace moonvale
