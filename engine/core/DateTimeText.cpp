/*
 * Turns time points into two fixed text forms, local and UTC, and reads them back. The readers
 * share one position that ReadNumber and Expect move along the text, chained so that the first
 * mismatch ends the parse. Shape and plain ranges are checked first, then whether the date exists:
 * by a round trip through mktime for local time, by the chrono calendar for UTC. The output is
 * written only on success.
 */
#include "engine/core/DateTimeText.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace mv {
namespace {
// Reads an unsigned number of minDigits..maxDigits digits at s[pos], advancing pos.
// A leading zero is allowed only for fixed-width fields.
bool ReadNumber(const std::string& s, size_t& pos, int minDigits, int maxDigits, int& out) {
    // Stops after maxDigits and leaves a further digit for the next Expect to refuse: in
    // "123/1/2026" it reads 12, then "/" meets the 3.
    size_t start = pos;
    out = 0;
    while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && s[pos] >= '0' && s[pos] <= '9')
        out = out * 10 + (s[pos++] - '0');
    const int n = static_cast<int>(pos - start);
    if (n < minDigits) return false;
    // "05" is refused for a field of 1 to 2 digits, while a lone "0" passes here and is left to
    // the caller's range check.
    return minDigits == maxDigits || n == 1 || s[start] != '0';
}

// On a mismatch pos stays part way through, so callers give up on the whole text.
bool Expect(const std::string& s, size_t& pos, const char* lit) {
    for (; *lit; ++lit, ++pos)
        if (pos >= s.size() || s[pos] != *lit) return false;
    return true;
}

struct Fields {
    int month, day, year, hour12, minute, second;
    bool pm;
};

bool ReadFields(const std::string& s, Fields& f) {
    size_t p = 0;
    if (!(ReadNumber(s, p, 1, 2, f.month) && Expect(s, p, "/") && ReadNumber(s, p, 1, 2, f.day) &&
          Expect(s, p, "/") && ReadNumber(s, p, 4, 4, f.year) && Expect(s, p, " ") &&
          ReadNumber(s, p, 1, 2, f.hour12) && Expect(s, p, ":") && ReadNumber(s, p, 2, 2, f.minute) &&
          Expect(s, p, ":") && ReadNumber(s, p, 2, 2, f.second) && Expect(s, p, " ")))
        return false;
    // Compares through to the end of the text, so anything after AM or PM is refused.
    if (s.compare(p, std::string::npos, "AM") == 0) f.pm = false;
    else if (s.compare(p, std::string::npos, "PM") == 0) f.pm = true;
    else return false;
    // Days are only limited to 31 here; the length of the month is left to TryParse.
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= 31 && f.year >= 1 && f.hour12 >= 1 &&
           f.hour12 <= 12 && f.minute <= 59 && f.second <= 59;
}

// Leaves out the weekday, day of year and daylight-saving flag, which mktime fills in and the
// wanted fields do not hold.
bool SameFields(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}
}  // namespace

std::string DateTimeText::Format(Clock::TimePoint t) {
    // Floor, not truncation: half a second before 1970 must become -1, not 0.
    const auto secs = std::chrono::floor<std::chrono::seconds>(t);
    const std::time_t tt = static_cast<std::time_t>(secs.time_since_epoch().count());
    std::tm tm{};
    localtime_r(&tt, &tm);
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  hour12, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

bool DateTimeText::TryParse(const std::string& text, Clock::TimePoint& out) {
    Fields f{};
    if (!ReadFields(text, f)) return false;
    std::tm want{};
    want.tm_year = f.year - 1900;
    want.tm_mon = f.month - 1;
    want.tm_mday = f.day;
    // 12 AM becomes 0, 12 PM becomes 12 and 2 PM becomes 14.
    want.tm_hour = f.hour12 % 12 + (f.pm ? 12 : 0);
    want.tm_min = f.minute;
    want.tm_sec = f.second;
    // -1 lets mktime work out whether daylight saving applies. With 0 a summer time would come
    // back an hour later and fail the comparison below.
    want.tm_isdst = -1;
    // mktime rewrites its argument, so the wanted fields are kept apart for comparing.
    std::tm got = want;
    const std::time_t tt = std::mktime(&got);
    // mktime normalises 2/30 to 3/2 and a time in a daylight-saving gap to another hour.
    if (!SameFields(got, want)) return false;
    out = Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::seconds(tt)));
    return true;
}

std::string DateTimeText::FormatUtc(Clock::TimePoint t) {
    const auto secs = std::chrono::floor<std::chrono::seconds>(t);
    const std::time_t tt = static_cast<std::time_t>(secs.time_since_epoch().count());
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool DateTimeText::TryParseUtc(const std::string& text, Clock::TimePoint& out) {
    size_t p = 0;
    int year, month, day, hour, minute, second;
    if (!(ReadNumber(text, p, 4, 4, year) && Expect(text, p, "-") && ReadNumber(text, p, 2, 2, month) &&
          Expect(text, p, "-") && ReadNumber(text, p, 2, 2, day) && Expect(text, p, "T") &&
          ReadNumber(text, p, 2, 2, hour) && Expect(text, p, ":") && ReadNumber(text, p, 2, 2, minute) &&
          Expect(text, p, ":") && ReadNumber(text, p, 2, 2, second) && Expect(text, p, "Z") && p == text.size()))
        return false;
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
    // Days from the civil date (proleptic Gregorian), so no zone is involved.
    const auto ymd = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                     std::chrono::day{static_cast<unsigned>(day)};
    // Catches days the month lacks: 2026-02-30 fails, 2028-02-29 passes.
    if (!ymd.ok()) return false;
    const auto at = std::chrono::sys_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                    std::chrono::seconds{second};
    out = Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(at.time_since_epoch()));
    return true;
}

}  // namespace mv
