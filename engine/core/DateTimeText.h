#pragma once
// Dates the game stores as text, in local time, in the form "M/d/yyyy h:mm:ss tt"
// (for example "12/23/2026 2:05:09 PM"). Format and TryParse round-trip to the second.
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
};

}  // namespace mv
