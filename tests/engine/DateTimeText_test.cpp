/*
 * Checks that points in time become text and come back unchanged, in a local 12-hour form and in a
 * UTC form. Expected local times are built through the C library, so they do not rest on the code
 * under test. Tables of near misses then pin each form down to one exact spelling. Results depend
 * on the process's time zone and on a movable clock, both shared state, so tests that need a
 * certain zone set it for their own scope and the clock test resets the clock before and after
 * use.
 */
#include "engine/core/DateTimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "tests/support/ScopedTimeZone.h"

using namespace mv;
using mvtest::ScopedTimeZone;

namespace {
// Calendar values as people write them: full year, months from 1, hours from 0 to 23. The text may
// be empty where only the time is wanted.
struct LocalCase {
    int year, month, day, hour, minute, second;
    const char* text;
};

// Reads the fields in the process's current time zone, so the tables hold in whatever zone the
// tests run.
Clock::TimePoint Local(const LocalCase& c) {
    std::tm tm{};
    // The C struct counts years from 1900 and months from 0: December 2026 becomes 126 and 11.
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // Lets mktime work out daylight saving for the date; a fixed 0 would put the June cases an
    // hour off in zones that observe it.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace

TEST(DateTimeText, FormatsAndParsesLocalTimesBothWays) {
    // The hour is the tricky part: 0 is written 12 AM, 12 stays 12 PM and 14 becomes 2 PM.
    const LocalCase cases[] = {
        {2026, 12, 23, 14, 5, 9, "12/23/2026 2:05:09 PM"},
        {2026, 1, 2, 0, 0, 0, "1/2/2026 12:00:00 AM"},     // midnight
        {2026, 1, 2, 0, 59, 59, "1/2/2026 12:59:59 AM"},   // last second of the 12 AM hour
        {2026, 1, 2, 1, 0, 0, "1/2/2026 1:00:00 AM"},
        {2026, 6, 15, 11, 59, 59, "6/15/2026 11:59:59 AM"},
        {2026, 6, 15, 12, 0, 0, "6/15/2026 12:00:00 PM"},  // noon
        {2026, 6, 15, 12, 30, 1, "6/15/2026 12:30:01 PM"},
        {2026, 6, 15, 23, 59, 59, "6/15/2026 11:59:59 PM"},
        {2024, 2, 29, 9, 7, 3, "2/29/2024 9:07:03 AM"},    // leap day
        {1999, 12, 31, 23, 59, 59, "12/31/1999 11:59:59 PM"},
    };
    for (const auto& c : cases) {
        const Clock::TimePoint t = Local(c);
        EXPECT_EQ(DateTimeText::Format(t), c.text);
        Clock::TimePoint back{};
        ASSERT_TRUE(DateTimeText::TryParse(c.text, back)) << c.text;
        EXPECT_EQ(back, t) << c.text;
    }
}

TEST(DateTimeText, FormatDropsFractionsOfASecond) {
    const Clock::TimePoint t = Local({2026, 3, 4, 5, 6, 7, ""});
    // 7.999 seconds must still read 07; rounding would give 08.
    EXPECT_EQ(DateTimeText::Format(t + std::chrono::milliseconds(999)), "3/4/2026 5:06:07 AM");
    Clock::TimePoint back{};
    ASSERT_TRUE(DateTimeText::TryParse(DateTimeText::Format(t + std::chrono::milliseconds(999)), back));
    EXPECT_EQ(back, t);
}

TEST(DateTimeText, RejectsEverythingButTheExactForm) {
    // Month, day and hour must have no leading zero, while minutes and seconds need two digits.
    // Days are checked against the real calendar, so 2/29 fails in 2025 though it passes for 2024
    // above.
    const char* rejected[] = {
        "",
        "12/23/2026",
        "12/23/2026 2:05:09",
        "12/23/2026 2:05:09 pm",
        "12/23/2026 2:05:09 PM ",
        " 12/23/2026 2:05:09 PM",
        "12/23/2026  2:05:09 PM",
        "12/23/2026 14:05:09 PM",
        "12/23/2026 0:05:09 AM",
        "12/23/2026 02:05:09 PM",
        "012/23/2026 2:05:09 PM",
        "01/23/2026 2:05:09 PM",
        "1/03/2026 2:05:09 PM",
        "12/23/26 2:05:09 PM",
        "12/23/20261 2:05:09 PM",
        "12/23/2026 2:5:09 PM",
        "12/23/2026 2:05:9 PM",
        "12/23/2026 2:60:09 PM",
        "12/23/2026 2:05:60 PM",
        "13/1/2026 2:05:09 PM",
        "0/1/2026 2:05:09 PM",
        "2/30/2026 2:05:09 PM",
        "2/29/2025 2:05:09 PM",
        "4/31/2026 2:05:09 PM",
        "12-23-2026 2:05:09 PM",
        "2026-12-23T14:05:09",
        "12/23/2026 2:05:09 PMX",
    };
    for (const char* text : rejected) {
        Clock::TimePoint out{};
        EXPECT_FALSE(DateTimeText::TryParse(text, out)) << "accepted: \"" << text << "\"";
    }
}

TEST(DateTimeText, UsesLocalTimeAndRejectsTimesInADaylightSavingGap) {
    ScopedTimeZone tz("America/New_York");
    // 2026-07-01 18:00:00 UTC is 2 PM in New York (EDT, UTC-4).
    const auto t = std::chrono::system_clock::from_time_t(1782928800);
    EXPECT_EQ(DateTimeText::Format(t), "7/1/2026 2:00:00 PM");
    Clock::TimePoint out{};
    // This local time never occurs, and a lenient conversion would quietly move it to another
    // hour. The 3:30 check below shows that the rest of that morning is still accepted.
    EXPECT_FALSE(DateTimeText::TryParse("3/8/2026 2:30:00 AM", out)) << "clocks jump from 2 to 3 AM";
    EXPECT_TRUE(DateTimeText::TryParse("3/8/2026 3:30:00 AM", out));
}

TEST(DateTimeText, NowFollowsTheMovableClock) {
    Clock::Reset();
    Clock::Advance(3 * 86400.0);
    Clock::TimePoint parsed{};
    ASSERT_TRUE(DateTimeText::TryParse(DateTimeText::Now(), parsed));
    // Measured against the real clock, so the lead is the three days, 72 hours, that were added.
    // The hour allowed either way covers the dropped fraction and the time the test takes.
    const auto lead = parsed - std::chrono::system_clock::now();
    Clock::Reset();
    EXPECT_GT(lead, std::chrono::hours(71));
    EXPECT_LT(lead, std::chrono::hours(73));
}

TEST(DateTimeText, UtcFormRoundTripsWhateverTheZone) {
    struct Case {
        long long epoch;
        const char* text;
    } cases[] = {
        {1798034709, "2026-12-23T14:05:09Z"},
        {1767312000, "2026-01-02T00:00:00Z"},
        {1709197623, "2024-02-29T09:07:03Z"},  // leap day
        {946684799, "1999-12-31T23:59:59Z"},
    };
    // POSIX zone strings count westward, so <-11>11 is eleven hours behind UTC and <+13>-13
    // thirteen ahead. Midnight UTC on 2 January is 13:00 on the 1st in one and 13:00 on the 2nd in
    // the other, so any local time slipping in would show.
    for (const char* zone : {"UTC", "<-11>11", "<+13>-13", "America/New_York"}) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            const auto t = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(c.epoch));
            EXPECT_EQ(DateTimeText::FormatUtc(t + std::chrono::milliseconds(999)), c.text) << zone;
            Clock::TimePoint back{};
            ASSERT_TRUE(DateTimeText::TryParseUtc(c.text, back)) << c.text;
            EXPECT_EQ(back, t) << zone << " " << c.text;
        }
    }
}

TEST(DateTimeText, UtcFormRejectsEverythingButTheExactForm) {
    // Unlike the local form, this one needs every field padded, a capital Z and no other offset;
    // hour 24 is refused too.
    const char* rejected[] = {
        "", "2026-12-23T14:05:09", "2026-12-23 14:05:09Z", "2026-12-23T14:05:09z", "2026-12-23T14:05:09Z ",
        "2026-12-23T14:05:09+01:00", "2026-2-23T14:05:09Z", "2026-12-23T4:05:09Z", "2026-13-01T00:00:00Z",
        "2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-23T24:00:00Z", "2026-12-23T14:60:00Z",
        "12/23/2026 2:05:09 PM",
    };
    for (const char* text : rejected) {
        Clock::TimePoint out{};
        EXPECT_FALSE(DateTimeText::TryParseUtc(text, out)) << "accepted: \"" << text << "\"";
    }
}
