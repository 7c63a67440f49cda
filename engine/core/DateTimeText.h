#pragma once
// Dates the game stores as text. Two forms, both round-tripping to the second:
// - local time, "M/d/yyyy h:mm:ss tt" (for example "12/23/2026 2:05:09 PM"):
//   Format and TryParse; it names no zone, so it reads differently once the
//   device's zone changes;
// - UTC, "yyyy-MM-ddTHH:mm:ssZ" (for example "2026-12-23T14:05:09Z"):
//   FormatUtc and TryParseUtc; the same instant whatever the zone.
#include <string>

#include "engine/core/Clock.h"

namespace mv {

class DateTimeText {
public:
    static std::string Format(Clock::TimePoint t);
    // Accepts exactly the form Format writes (no leading zeros on month, day and
    // hour; "AM"/"PM"); false for anything else, including local times that do
    // not exist (a daylight-saving gap) or dates like 2/30.
    static bool TryParse(const std::string& text, Clock::TimePoint& out);
    static std::string Now() { return Format(Clock::Now()); }

    static std::string FormatUtc(Clock::TimePoint t);
    // Accepts exactly the form FormatUtc writes; false for anything else.
    static bool TryParseUtc(const std::string& text, Clock::TimePoint& out);
};

}  // namespace mv
