// Countdown texts, the daily refill and waits that start at a stored stamp,
// read through a pinned clock; and the wheel's data file.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/DateTimeText.h"
#include "game/core/ContentPaths.h"
#include "game/economy/DataLuckyWheel.h"
#include "game/economy/GiftCooldown.h"
#include "game/util/Helper.h"
#include "game/util/StampClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;
using mv::Clock;
using mv::DateTimeText;

namespace {

// A text that does not parse is recorded as a failure but does not end the test: gtest's ASSERT
// macros return without a value, so they cannot stand in a function that returns one.
Clock::TimePoint At(const char* text) {
    Clock::TimePoint t{};
    EXPECT_TRUE(DateTimeText::TryParse(text, t)) << text;
    return t;
}

// Time stands still here unless a test calls Pin or Advance, so waits can be compared to the exact
// second. The helpers count back from the clock's present time, so they belong after SetUp and
// give other texts once a test has moved the clock.
class PinnedClock : public ::testing::Test {
protected:
    void SetUp() override { Clock::Pin(At("12/23/2026 2:00:00 PM")); }
    // The pin is global state and would carry over into the next test if it were not released.
    void TearDown() override { Clock::Reset(); }
    // Gives the local form, in whole seconds: at the pinned 2:00:00 PM, Ago(600) is the text for
    // 1:50:00 PM.
    static std::string Ago(double seconds) {
        return DateTimeText::Format(Clock::Now() - std::chrono::seconds(static_cast<long long>(seconds)));
    }
    // The same instant as Ago but in the UTC form, so a test can hand in one form and expect the
    // other back.
    static std::string UtcAgo(double seconds) {
        return DateTimeText::FormatUtc(Clock::Now() - std::chrono::seconds(static_cast<long long>(seconds)));
    }
};

// Both numbers are padded to two digits in either style, and negative values show as zero instead
// of with a minus sign.
TEST(HelperFormatTime, PadsAndSeparates) {
    struct Case {
        int minute, second;
        bool special;
        const char* text;
    } cases[] = {
        {29, 5, true, "29M 05S"}, {29, 5, false, "29:05"}, {0, 0, true, "00M 00S"},
        {9, 59, false, "09:59"},  {10, 0, false, "10:00"}, {-1, -3, false, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::FormatTime(c.minute, c.second, c.special), c.text);
}

// The time left is the wait minus the age of the stamp, held between zero and the whole wait. A
// stamp 600 s old leaves 1800 - 600 = 1200 of the long wait and nothing of the short one; one 7200
// s old leaves 0 of both; one a day ahead has a negative age and leaves the full 1800 or 600.
TEST_F(PinnedClock, StampedWaitsAreClampedAndFutureStampsRewritten) {
    // With the clock pinned this text stays equal to what a rewritten future stamp must become,
    // however late in the loop it is compared.
    const std::string now = DateTimeText::FormatUtc(Clock::Now());
    struct Case {
        const char* name;
        std::string stamp;
        double left1800, left600;
        std::string stored;  // the stamp as it should be stored after reading
    } cases[] = {
        {"ten minutes ago", UtcAgo(600), 1200, 0, UtcAgo(600)},
        {"ten minutes ago, an older save's local form", Ago(600), 1200, 0, UtcAgo(600)},
        {"a day ahead", DateTimeText::FormatUtc(Clock::Now() + std::chrono::hours(24)), 1800, 600, now},
        {"a day ahead, local form", DateTimeText::Format(Clock::Now() + std::chrono::hours(24)), 1800, 600, now},
        {"two hours ago", UtcAgo(7200), 0, 0, UtcAgo(7200)},
        {"garbage", "garbage", 0, 0, "garbage"},
        {"empty", "", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(Helper::RemainingWait(c.stamp, 1800), c.left1800);
        EXPECT_DOUBLE_EQ(Helper::RemainingWait(c.stamp, 600), c.left600);
        // Normalizing turns a readable local stamp into UTC without moving its instant and pulls a
        // future one back to now. Text that cannot be read comes back unchanged, so it goes on
        // counting as a finished wait.
        EXPECT_EQ(Helper::NormalizeStamp(c.stamp), c.stored);
    }
}

TEST_F(PinnedClock, AForwardChangeShortensTheWaitAtOnce) {
    const std::string stamp = DateTimeText::FormatUtc(Clock::Now());
    Clock::Advance(600);
    EXPECT_DOUBLE_EQ(Helper::RemainingWait(stamp, 1800), 1200);
    // About eleven and a half days, far past the wait: the result stops at 0 and does not go
    // negative.
    Clock::Advance(1e6);
    EXPECT_DOUBLE_EQ(Helper::RemainingWait(stamp, 1800), 0);
}

// The calendar day decides, not 24 hours passed: one second across midnight is a new day, while
// 23:59:59 within one date is not. An empty or unreadable stamp counts as a new day, but a stamp
// from a later date does not.
TEST(HelperCheckNewDay, NewDayAfterTheStampsMidnight) {
    struct Case {
        const char* now;
        std::string stamp;
        bool newDay;
    } cases[] = {
        {"12/23/2026 2:00:00 PM", "", true},
        {"12/23/2026 2:00:00 PM", "not a date", true},
        {"12/23/2026 11:59:59 PM", "12/23/2026 12:00:00 AM", false},
        {"12/24/2026 12:00:00 AM", "12/23/2026 11:59:59 PM", true},
        {"12/23/2026 2:00:00 PM", "12/24/2026 2:00:00 PM", false},  // a future stamp
        {"12/30/2026 9:00:00 AM", "12/23/2026 2:00:00 PM", true},
    };
    for (const auto& c : cases) {
        Clock::Pin(At(c.now));
        EXPECT_EQ(Helper::CheckNewDay(c.stamp, false), c.newDay) << "now " << c.now << ", stamp \"" << c.stamp << "\"";
    }
    // This test has no fixture to release the clock, so it does so itself. The checks above are
    // EXPECTs, which let the run reach this line even when one fails.
    Clock::Reset();
}

TEST_F(PinnedClock, RefillStampAheadOfTheClockWaitsForTheNextCalendarDay) {
    // Refilled "tomorrow", then the clock went back: no refill today...
    std::string stamp = Helper::NormalizeStamp("12/24/2026 9:00:00 AM");
    // Left at 12/24, the stamp would hold the refill back until 12/25. Rewritten as now, 12/23
    // 2:00 PM, it lets the refill come at the first midnight, as the last check shows.
    EXPECT_EQ(stamp, DateTimeText::FormatUtc(Clock::Now()));
    EXPECT_FALSE(Helper::CheckNewDay(stamp, false));
    // ...and one at the next midnight.
    Clock::Pin(At("12/24/2026 12:00:00 AM"));
    EXPECT_TRUE(Helper::CheckNewDay(stamp, false));
}

// Read tells whether the text is a valid time and keeps the result for time() and valid(). The
// order of the reads matters: a repeated text must give the same answer, a bad one must drop the
// time held before it, and a good one after that must be taken up again.
TEST(StampCache, FollowsTheTextAsItChanges) {
    StampCache cache;
    EXPECT_TRUE(cache.Read("12/23/2026 2:00:00 PM"));
    EXPECT_EQ(cache.time(), At("12/23/2026 2:00:00 PM"));
    EXPECT_TRUE(cache.Read("12/23/2026 2:00:00 PM"));
    EXPECT_FALSE(cache.Read("12/23/2026 25:00:00 PM"));
    EXPECT_FALSE(cache.valid());
    EXPECT_TRUE(cache.Read("1/2/2027 3:04:05 AM"));
    EXPECT_EQ(cache.time(), At("1/2/2027 3:04:05 AM"));
    EXPECT_FALSE(cache.Read(""));
}

// Compares the data file piece by piece, in order, since a draw is an index into this list. A
// change to wheel.json has to be made in these tables too.
TEST(DataLuckyWheel, TheGamesWheel) {
    const auto wheel = DataLuckyWheel::Load(ContentPaths::DataFile("wheel.json"));
    EXPECT_EQ(wheel.NumberSpinDaily, 3);
    struct Piece {
        TypeGift type;
        int id, amount, replace;
    } pieces[] = {{TypeGift::GOLD, 0, 100, 0}, {TypeGift::SKIN, 5, 0, 300},  {TypeGift::GOLD, 0, 200, 0},
                  {TypeGift::GOLD, 0, 50, 0},  {TypeGift::SKIN, 9, 0, 500},  {TypeGift::GOLD, 0, 300, 0},
                  {TypeGift::GOLD, 0, 150, 0}, {TypeGift::SKIN, 13, 0, 800}};
    // An ASSERT, because the loop below reads eight entries and must not run on a shorter list.
    ASSERT_EQ(wheel.ListDataRewrds.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wheel.ListDataRewrds[i].Type, pieces[i].type);
        EXPECT_EQ(wheel.ListDataRewrds[i].IdType, pieces[i].id);
        EXPECT_EQ(wheel.ListDataRewrds[i].Amount, pieces[i].amount);
        EXPECT_EQ(wheel.ListDataRewrds[i].NumberCoinReplace, pieces[i].replace);
    }
    ASSERT_EQ(wheel.ListDataReceiveFrees.size(), 3u);
    const std::tuple<TypeEquipment, int, int> milestones[] = {
        {TypeEquipment::Eye, 5, 3}, {TypeEquipment::Mouth, 5, 6}, {TypeEquipment::Circle, 9, 10}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(wheel.ListDataReceiveFrees[i].Type, std::get<0>(milestones[i]));
        EXPECT_EQ(wheel.ListDataReceiveFrees[i].Id, std::get<1>(milestones[i]));
        EXPECT_EQ(wheel.ListDataReceiveFrees[i].NumberWin, std::get<2>(milestones[i]));
    }
}

// The untouched data is parsed first, so a rejection further down can only come from the one
// change its case makes. It also shows that a coin piece may leave out IdType, and a skin piece
// Amount and NumberCoinReplace.
TEST(DataLuckyWheel, FaultyDataIsRejected) {
    const auto good = nlohmann::json::parse(R"({"NumberSpinDaily": 3,
        "ListDataRewrds": [{"Type":"GOLD","Amount":1},{"Type":"GOLD","Amount":1},{"Type":"GOLD","Amount":1},
          {"Type":"GOLD","Amount":1},{"Type":"GOLD","Amount":1},{"Type":"GOLD","Amount":1},
          {"Type":"GOLD","Amount":1},{"Type":"SKIN","IdType":2}],
        "ListDataReceiveFrees": [{"Type":"Eye","Id":1,"NumberWin":3},{"Type":"Mouth","Id":1,"NumberWin":6}]})");
    EXPECT_NO_THROW(DataLuckyWheel::Parse(good));
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
    } cases[] = {
        {"seven pieces", [](nlohmann::json& j) { j["ListDataRewrds"].erase(0); }},
        {"unknown piece", [](nlohmann::json& j) { j["ListDataRewrds"][0]["Type"] = "DIAMOND"; }},
        {"negative coins", [](nlohmann::json& j) { j["ListDataRewrds"][0]["Amount"] = -5; }},
        {"unknown kind", [](nlohmann::json& j) { j["ListDataReceiveFrees"][0]["Type"] = "Cape"; }},
        {"milestones out of order", [](nlohmann::json& j) { j["ListDataReceiveFrees"][1]["NumberWin"] = 2; }},
        {"negative daily spins", [](nlohmann::json& j) { j["NumberSpinDaily"] = -1; }},
        {"no pieces", [](nlohmann::json& j) { j.erase("ListDataRewrds"); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one fault from hiding whether the next is noticed.
        auto j = good;
        c.spoil(j);
        EXPECT_ANY_THROW(DataLuckyWheel::Parse(j)) << c.name;
    }
}

// Load reports a missing file through the debug log and returns an empty wheel instead of
// throwing, where Parse throws on bad data. The draw then gives 0, which is no valid index into
// the empty list, so a caller has to check for pieces before using it.
TEST(DataLuckyWheel, AMissingFileGivesAWheelThatPaysNothing) {
    mv::Debug::SetEcho(false);
    // Messages left by earlier tests must not satisfy the Contains check at the end.
    mv::Debug::ClearMessages();
    const auto wheel = DataLuckyWheel::Load("no/such/wheel.json");
    EXPECT_TRUE(wheel.ListDataRewrds.empty());
    EXPECT_TRUE(wheel.ListDataReceiveFrees.empty());
    EXPECT_EQ(wheel.GetIdLuckyWheel(), 0);
    EXPECT_TRUE(mv::Debug::Contains("wheel.json: cannot open"));
}

// With eight equally likely pieces, 4000 draws give 500 each with a standard deviation of about
// 21. The bound of 350 lies some seven deviations below, so chance alone practically never fails
// it, while a piece that is missing or much rarer does.
TEST(DataLuckyWheel, EveryPieceIsDrawn) {
    const auto wheel = DataLuckyWheel::Load(ContentPaths::DataFile("wheel.json"));
    int seen[8] = {};
    for (int i = 0; i < 4000; ++i) {
        const int id = wheel.GetIdLuckyWheel();
        // The range checks are ASSERTs because the id indexes the array of counts right after
        // them.
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 8);
        ++seen[id];
    }
    for (int n : seen) EXPECT_GT(n, 350);  // 500 expected each
}

}  // namespace

namespace {

// Puts a plain string in place of the saved stamp and counts the writes, so the tests can tell a
// read that leaves the stamp alone from one that stores it anew.
class GiftWait : public PinnedClock {
protected:
    void SetUp() override {
        PinnedClock::SetUp();
        // Both callbacks hold a pointer to the fixture; the cooldown is a member of the same
        // fixture, so they do not outlive what they point to.
        gift.readStamp = [this] { return stored; };
        gift.writeStamp = [this](const std::string& s) { stored = s, ++writes; };
    }
    GiftCooldown gift;
    std::string stored;
    int writes = 0;
};

// The gift's wait is 600 s: a stamp 270 s old leaves 330 s, shown as 05:30, and one 30 s old
// leaves 570 s, shown as 09:30. Fractions are cut off, not rounded, so 599.5 shows 09:59.
TEST_F(GiftWait, TextFollowsTheStamp) {
    EXPECT_FALSE(gift.HasStamp());
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 0);
    stored = UtcAgo(270);
    EXPECT_TRUE(gift.HasStamp());
    EXPECT_EQ(GiftCooldown::Text(gift.TimeLeft()), "05:30");
    EXPECT_EQ(GiftCooldown::Text(599.5), "09:59");
    EXPECT_EQ(GiftCooldown::Text(0.4), "00:00");
    EXPECT_EQ(GiftCooldown::Text(-3), "00:00");
    stored = UtcAgo(30);  // a new gift: the new text is read at once
    EXPECT_EQ(GiftCooldown::Text(gift.TimeLeft()), "09:30");
    Clock::Advance(600);
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 0);
    // Stamps already in UTC and not ahead of the clock are only read, never written back.
    EXPECT_EQ(writes, 0);
}

// The first reading gives the full wait and stores the present time. From then on the stamp is an
// ordinary one: a second later 599 s are left and there is nothing more to write.
TEST_F(GiftWait, StampAheadOfTheClockIsStoredAsNowOnce) {
    stored = DateTimeText::Format(Clock::Now() + std::chrono::hours(24));
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 600);
    EXPECT_EQ(stored, DateTimeText::FormatUtc(Clock::Now()));
    EXPECT_EQ(writes, 1);
    Clock::Advance(1);
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 599);
    EXPECT_EQ(writes, 1);
}

// Changing the form must not move the instant, so both readings leave 600 - 270 = 330 s. Only the
// first one writes, as the second already finds the UTC form.
TEST_F(GiftWait, AnOlderSavesLocalStampIsStoredInUtcOnce) {
    stored = Ago(270);
    EXPECT_EQ(GiftCooldown::Text(gift.TimeLeft()), "05:30");
    EXPECT_EQ(stored, UtcAgo(270));
    EXPECT_EQ(GiftCooldown::Text(gift.TimeLeft()), "05:30");
    EXPECT_EQ(writes, 1);
}

// A time without AM or PM is as unreadable as a thirteenth month. The text is left as stored, and
// the gift counts as ready instead of being locked for good.
TEST_F(GiftWait, UnreadableStampIsAFinishedWait) {
    for (const char* text : {"garbage", "13/45/2026 1:00:00 PM", "\xff\xfe", "12/23/2026 2:00:00"}) {
        stored = text;
        EXPECT_DOUBLE_EQ(gift.TimeLeft(), 0) << text;
        EXPECT_EQ(stored, text);
    }
}

// Each of the five kinds has two of the ten draws, so a uniform draw gives each a one in five
// chance.
TEST(GiftDraw, DrawsGiveTheirKinds) {
    using G = GiftCooldown::Gift;
    const G expected[10] = {G::Skin, G::Mouth, G::Circle, G::Coins, G::Skin,
                            G::Mouth, G::Circle, G::Coins, G::Eye, G::Eye};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(GiftCooldown::ForDraw(d), expected[d]) << d;
}

}  // namespace

namespace {

// A real store in a temporary folder, the clock pinned.
class GiftOnTheStore : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Clock::Pin(At("12/23/2026 2:00:00 PM"));
    }
    void TearDown() override {
        Clock::Reset();
        GameTest::TearDown();
    }
};

// Here the cooldown is also given the store's revision. Every change through SetString or
// DeleteKey must show in the very next reading, with no frame or reset between.
TEST_F(GiftOnTheStore, AStampWrittenToTheStoreIsSeenAtOnce) {
    GiftCooldown gift;
    gift.readStamp = [] { return mv::PlayerPrefs::GetString("TimeLoginOpenGift", ""); };
    gift.writeStamp = [](const std::string& s) { mv::PlayerPrefs::SetString("TimeLoginOpenGift", s); };
    gift.revision = mv::PlayerPrefs::Revision;
    EXPECT_FALSE(gift.HasStamp());
    mv::PlayerPrefs::SetString("TimeLoginOpenGift", DateTimeText::Now());
    EXPECT_TRUE(gift.HasStamp());
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 600);
    Clock::Advance(100);
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 500);
    // Replaces a running wait: 590 of the 600 s have passed, so 10 are left, not the 500 of the
    // stamp before.
    mv::PlayerPrefs::SetString("TimeLoginOpenGift", DateTimeText::Format(Clock::Now() - std::chrono::seconds(590)));
    EXPECT_DOUBLE_EQ(gift.TimeLeft(), 10);
    mv::PlayerPrefs::DeleteKey("TimeLoginOpenGift");
    EXPECT_FALSE(gift.HasStamp());
}

// StampClock on a real store: the latest time seen is kept under its key.
class SeenClock : public GiftOnTheStore {
protected:
    static std::string Latest() { return mv::PlayerPrefs::GetString(StampClock::kLatestKey, ""); }
};

// The moves add up. Counted from the stamp, the wall clock stands at 600 s, then -3000, 600,
// -85800, 540 and 1200. The latest time seen stays at 600 s until the last move, so 1200 of the
// 1800 s are left up to there and 600 after it.
TEST_F(SeenClock, AWaitAcrossABackwardChangeCountsFromTheLatestTimeSeen) {
    const std::string stamp = StampClock::Stamp();  // a wait starts now
    EXPECT_EQ(Latest(), stamp);
    Clock::Advance(600);
    EXPECT_DOUBLE_EQ(Helper::RemainingWait(stamp, 1800), 1200);
    struct Case {
        const char* name;
        double move;  // the wall clock moved by
        double left;  // the wait left after the move
    } cases[] = {
        {"back an hour", -3600, 1200},
        {"forward again", 3600, 1200},
        {"back a day", -86400, 1200},
        {"forward, not yet back to the latest time", 86400 - 60, 1200},
        {"past the latest time", 660, 600},
    };
    for (const auto& c : cases) {
        Clock::Advance(c.move);
        EXPECT_DOUBLE_EQ(Helper::RemainingWait(stamp, 1800), c.left) << c.name;
        // While the clock is back the stamp lies ahead of the wall clock, but not ahead of the
        // latest time seen, so it must not be rewritten as a future one.
        EXPECT_EQ(Helper::NormalizeStamp(stamp), stamp) << c.name << ": the stamp stays";
    }
}

// The first call makes 2:00 PM the latest time seen, so a stamp taken at 1:00 PM on the wall still
// says 2:00 PM. Stamped with the wall time, the 1800 s wait would already be over when the clock
// is put right an hour later.
TEST_F(SeenClock, AStampTakenWhileTheClockIsBackStartsAtTheLatestTimeSeen) {
    StampClock::Stamp();
    Clock::Advance(-3600);
    const std::string stamp = StampClock::Stamp();
    EXPECT_EQ(stamp, DateTimeText::FormatUtc(At("12/23/2026 2:00:00 PM")));
    Clock::Advance(3600);
    EXPECT_DOUBLE_EQ(Helper::RemainingWait(stamp, 1800), 1800);
}

// One second short of the flush interval the stored text is still the first one; at the full
// interval it is written again.
TEST_F(SeenClock, TheLatestTimeIsStoredOnceAMinuteAndReadAfterARestart) {
    const std::string first = StampClock::Stamp();
    Clock::Advance(StampClock::kFlushSeconds - 1);
    StampClock::Now();
    EXPECT_EQ(Latest(), first) << "no write every frame";
    Clock::Advance(1);
    StampClock::Now();
    EXPECT_EQ(Latest(), DateTimeText::FormatUtc(Clock::Now()));
    // What the next launch reads: only the stored time.
    mv::PlayerPrefs::SetString(StampClock::kLatestKey, first);
    // The wall clock is now behind the stored time, so the result must be the stored 2:00 PM and
    // not the later time seen earlier in this test.
    Clock::Advance(-3600);
    EXPECT_EQ(StampClock::Now(), At("12/23/2026 2:00:00 PM"));
    // A store without the key starts from the wall clock.
    mv::PlayerPrefs::DeleteKey(StampClock::kLatestKey);
    EXPECT_EQ(StampClock::Now(), Clock::Now());
}

// With the clock on 12/22 the stamp of 12/23 is kept. Rewritten to 12/22, it would give a second
// refill as soon as the clock returned to 12/23. Twelve hours after 2:00 PM it is 12/24, and the
// refill is due.
TEST_F(SeenClock, ARefillDayIsNotGivenBackByABackwardChange) {
    const std::string refill = StampClock::Stamp();
    Clock::Advance(-86400);
    EXPECT_FALSE(Helper::CheckNewDay(Helper::NormalizeStamp(refill), false));
    Clock::Advance(86400);
    EXPECT_FALSE(Helper::CheckNewDay(Helper::NormalizeStamp(refill), false));
    Clock::Advance(12 * 3600);
    EXPECT_TRUE(Helper::CheckNewDay(refill, false));
}

}  // namespace
