/*
 * Parses stored stamp texts and works out from them whether a local day has passed or how much of
 * a wait is left. Helper's text functions go through ParseStamp, and the present time comes from
 * StampClock. Day boundaries are built from local calendar fields, not by adding 24 hours.
 * StampCache keeps the last parse, so reading an unchanged text again costs one string comparison.
 */
#include "game/util/Helper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/DateTimeText.h"
#include "game/util/StampClock.h"

namespace moonvale {
namespace {

std::string TwoDigits(int n) {
    n = std::max(n, 0);
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

double SecondsBetween(mv::Clock::TimePoint from, mv::Clock::TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

// Local midnight at the start of the stamp's day.
mv::Clock::TimePoint LocalMidnight(mv::Clock::TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // With -1, mktime works out daylight saving for midnight itself; the flag left from the
    // stamp's hour could be wrong on a changeover day.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The same local time one calendar day later (a day can be 23 or 25 hours long).
mv::Clock::TimePoint NextLocalMidnight(mv::Clock::TimePoint midnight) {
    std::time_t tt = std::chrono::system_clock::to_time_t(midnight);
    std::tm local{};
    localtime_r(&tt, &local);
    // mktime normalises an overflowing day, so 32 January becomes 1 February.
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    std::string s = TwoDigits(minute);
    s += isSpaceSpecial ? "M " : ":";
    s += TwoDigits(second);
    if (isSpaceSpecial) s += "S";
    return s;
}

bool Helper::CheckNewDay(const std::string& stringTimeCheck, bool /*isUnbiasedTime*/) {
    if (stringTimeCheck.empty()) return true;
    mv::Clock::TimePoint stamp;
    if (!ParseStamp(stringTimeCheck, stamp)) return true;
    const auto now = StampClock::Now();
    if (stamp > now) return false;
    // A stamp of 23:50 is a new day at 00:10, only 20 minutes later.
    return now >= NextLocalMidnight(LocalMidnight(stamp));
}

bool Helper::ParseStamp(const std::string& stamp, mv::Clock::TimePoint& out) {
    return mv::DateTimeText::TryParseUtc(stamp, out) || mv::DateTimeText::TryParse(stamp, out);
}

std::string Helper::NormalizeStamp(const std::string& stamp) {
    mv::Clock::TimePoint t;
    if (!ParseStamp(stamp, t)) return stamp;
    return mv::DateTimeText::FormatUtc(std::min(t, StampClock::Now()));
}

double Helper::RemainingWait(const std::string& stamp, double period) {
    mv::Clock::TimePoint t;
    if (!ParseStamp(stamp, t)) return 0.0;
    return RemainingWait(t, period);
}

double Helper::RemainingWait(mv::Clock::TimePoint stamp, double period) {
    const double elapsed = std::max(0.0, SecondsBetween(stamp, StampClock::Now()));
    // With period 600, 250 s elapsed leaves 350 and 900 s leaves 0. The inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    return std::clamp(period - elapsed, 0.0, std::max(period, 0.0));
}

bool StampCache::Read(const std::string& text) {
    // hasText_ tells a cache never filled from one that has read an empty text.
    if (hasText_ && text == text_) return valid_;
    text_ = text;
    hasText_ = true;
    utc_ = mv::DateTimeText::TryParseUtc(text, time_);
    valid_ = utc_ || mv::DateTimeText::TryParse(text, time_);
    return valid_;
}

}  // namespace moonvale
