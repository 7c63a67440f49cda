// Ad revenue: per-impression events and attribution records, the threshold
// event, and the form report to the analytics server (a local one).
#include "engine/core/DateTimeText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/Analytics.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Sends made-up impressions through the revenue code and reads back what came out: event lines,
// attribution lines, or a form posted to a local server. The threshold path also keeps a running
// sum and the time of the last send in the preferences for each ad format, so its tests move the
// clock and look at those keys. The server path finishes over later frames and is awaited through
// its log messages.
class RevenueTest : public mvtest::ServicesTest {
protected:
    // A complete impression in which only the revenue varies; a test that needs another field
    // changes it afterwards.
    static ImpressionData Data(double revenue) {
        ImpressionData d;
        d.CountryCode = "US";
        d.NetworkName = "HouseAds";
        d.AdUnitIdentifier = "unit-1";
        d.Placement = "Hint";
        d.Revenue = revenue;
        d.AdFormat = "Interstitial";
        return d;
    }
};

TEST_F(RevenueTest, AnImpressionGivesItsEventAndItsAttributionRecord) {
    ImpressionRecord r{"HouseAds", "rv-unit", "Revive", "GB", "rewarded", 0.009, "{}"};
    AnalyticsRevenueAds::SendEvent(r);
    auto events = Events("ad_impression_ironsource");
    ASSERT_EQ(events.size(), 1u);
    // Lines keep the parameters in the order they were given.
    const std::string raw = RawLines("analytics.jsonl").at(0);
    // The order is checked on the raw line because nlohmann's default object sorts its keys and
    // would hide how they were written.
    EXPECT_LT(raw.find("\"ad_platform\""), raw.find("\"ad_source\""));
    EXPECT_LT(raw.find("\"placement\""), raw.find("\"country_code\""));
    EXPECT_LT(raw.find("\"country_code\""), raw.find("\"ad_format\""));
    auto& p = events[0]["params"];
    EXPECT_EQ(p["ad_platform"], "iron_source");
    EXPECT_EQ(p["ad_source"], "HouseAds");
    EXPECT_EQ(p["ad_unit_name"], "rv-unit");
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.009);
    EXPECT_EQ(p["ad_format"], "rewarded");

    auto records = Lines("attribution.jsonl");
    ASSERT_EQ(records.size(), 1u);
    // The record spells its source differently from the event's "iron_source"; the two texts are
    // separate and both are fixed here.
    EXPECT_EQ(records[0]["source"], "ironsource_sdk");
    EXPECT_EQ(records[0]["network"], "HouseAds");
    EXPECT_EQ(records[0]["unit"], "rv-unit");
    EXPECT_EQ(records[0]["placement"], "Revive");
    EXPECT_EQ(records[0]["currency"], "USD");
}

TEST_F(RevenueTest, AnImpressionWithoutItsNetworkSendsNothing) {
    // Every other field but the last is filled, so the empty network name is what stops both
    // outputs.
    AnalyticsRevenueAds::SendEvent(ImpressionRecord{"", "unit", "Hint", "US", "x", 0.5, ""});
    EXPECT_TRUE(Lines("analytics.jsonl").empty());
    EXPECT_TRUE(Lines("attribution.jsonl").empty());
}

TEST_F(RevenueTest, AnAppOpenAdReportsItsMicroUnitsInDollars) {
    // The function takes dollars, so the caller divides: 2500 micro-units become 0.0025.
    AnalyticsRevenueAds::SendRevAOAToAdjust(2500 / 1000000.0);
    auto records = Lines("attribution.jsonl");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_DOUBLE_EQ(records[0]["revenue"].get<double>(), 0.0025);
    EXPECT_EQ(records[0]["source"], "admob_sdk");
    EXPECT_EQ(records[0]["network"], "appopenads");
}

TEST_F(RevenueTest, ThresholdSendsTheSumOnceItReachesTheMinimum) {
    const std::string revKey = AnalyticsRevenueAds::RevenueKey(AdFormat::Interstitial);
    const std::string timeKey = AnalyticsRevenueAds::TimeKey(AdFormat::Interstitial);
    EXPECT_EQ(revKey, "revenueAdInterstitial");
    // Two impressions of 0.4 add up to 0.8, which is under the minimum, so the sum is only stored.
    for (int i = 0; i < 2; ++i) AnalyticsRevenueAds::SendEventThreshold(Data(0.4), AdFormat::Interstitial);
    EXPECT_TRUE(Events("ad_impression_threshold").empty());
    EXPECT_NEAR(mv::PlayerPrefs::GetFloat(revKey), 0.8f, 1e-5f);
    // Moving the clock makes sure that the stored time matches now only if it is written by the
    // send itself.
    mv::Clock::Advance(60);
    // The third impression brings the sum to 1.2, which is sent as one event for all three.
    AnalyticsRevenueAds::SendEventThreshold(Data(0.4), AdFormat::Interstitial);
    auto sent = Events("ad_impression_threshold");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0]["params"]["value"].get<double>(), 1.2, 1e-5);
    EXPECT_EQ(sent[0]["params"]["ad_platform"], "applovin");
    EXPECT_EQ(sent[0]["params"]["ad_format"], "Interstitial");
    // The fallback of -1 tells a sum that was reset to 0 from a key that is missing.
    EXPECT_EQ(mv::PlayerPrefs::GetFloat(revKey, -1.f), 0.f);
    EXPECT_EQ(mv::PlayerPrefs::GetString(timeKey), mv::DateTimeText::Now());
    // Another format keeps its own sum.
    EXPECT_FALSE(mv::PlayerPrefs::HasKey(AnalyticsRevenueAds::RevenueKey(AdFormat::Banner)));
}

TEST_F(RevenueTest, ADayAfterTheLastSendEvenASmallSumGoesOut) {
    const std::string timeKey = AnalyticsRevenueAds::TimeKey(AdFormat::Banner);
    // A time has to be stored for the day rule to work: with none, no number of days counts as
    // reached.
    mv::PlayerPrefs::SetString(timeKey, mv::DateTimeText::Now());
    AnalyticsRevenueAds::SendEventThreshold(Data(0.01), AdFormat::Banner);
    EXPECT_TRUE(Events("ad_impression_threshold").empty());
    mv::Clock::Advance(86400);
    AnalyticsRevenueAds::SendEventThreshold(Data(0.01), AdFormat::Banner);
    auto sent = Events("ad_impression_threshold");
    ASSERT_EQ(sent.size(), 1u);
    // The event carries both impressions, 0.01 kept from the day before and 0.01 new.
    EXPECT_NEAR(sent[0]["params"]["value"].get<double>(), 0.02, 1e-6);
}

TEST_F(RevenueTest, CheckConditionDayTable) {
    const std::string now = mv::DateTimeText::Now();
    // Counted from the midnight before it, a moment 2.5 days back lies between 2.5 and 3.5 days
    // away, whatever the hour of the test. So 2 days are always reached and 4 never; 3 would
    // depend on the time of day and isn't in the table.
    mv::Clock::Advance(-2.5 * 86400);
    const std::string earlier = mv::DateTimeText::Now();
    // The clock must be back at the present before the table is checked, since the days are
    // counted up to now.
    mv::Clock::Reset();
    struct Case {
        std::string text;
        int maxDays;
        bool reached;
    } cases[] = {
        {"", 0, false},              // nothing stored: not reached, even for 0 days
        {"not a date", 5, true},     // garbage counts as reached
        {now, 0, true},              // 0 days: always reached
        {now, 1, false},
        {earlier, 2, true},          // two days and more since that midnight
        {earlier, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsRevenueAds::CheckConditionDay(c.text, c.maxDays), c.reached) << c.text << " " << c.maxDays;
}

TEST_F(RevenueTest, TheServerReportPostsTheFieldsInOrderEncoded) {
    mvtest::LocalHttpServer server;
    // The address ends in a slash on purpose of the check below: the path must still come out with
    // a single one.
    ServicesConfig::SetReportServerOverride(server.url() + "/");
    AnalyticsRevenueAds::FirebaseID = "0123456789abcdef0123456789abcdef";
    ImpressionData d = Data(0.0025);
    // The space and the ampersand need encoding; they arrive as "+" and "%26", so the name can't
    // split the form into further fields.
    d.NetworkName = "House Ads & Co";
    AnalyticsRevenueAds::SendEventServer(d, AdFormat::Interstitial);
    // Both outcomes begin with this word, so the wait ends either way and the next line tells
    // which one it was.
    ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("SendAnalystic"); }));
    EXPECT_TRUE(mv::Debug::Contains("SendAnalystic Done"));
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/api/firebase_analystic");
    // The body is compared as one string, which fixes the order of the fields too. The
    // appsflyer_id has no value here but its name is still sent.
    EXPECT_EQ(got[0].body,
              "platform=0&packagename=com.moonvale.detective&ad_platform=applovin&ad_source=House+Ads+%26+Co"
              "&ad_unit_name=unit-1&ad_format=Interstitial&currency=USD&value=0.0025&appsflyer_id="
              "&firebase_id=0123456789abcdef0123456789abcdef");
    bool form = false;
    // Compares whole header lines, including the spelling and the case of the name.
    for (auto& h : got[0].headers) form |= h == "Content-Type: application/x-www-form-urlencoded";
    EXPECT_TRUE(form);
}

TEST_F(RevenueTest, AServerErrorIsOnlyLogged) {
    mvtest::LocalHttpServer server;
    server.Respond(500, "oops");
    ServicesConfig::SetReportServerOverride(server.url());
    AnalyticsRevenueAds::SendEventServer(Data(1), AdFormat::Banner);
    ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("SendAnalystic"); }));
    EXPECT_TRUE(mv::Debug::Contains("SendAnalystic ex HTTP 500"));
    // The failed report has not been sent a second time.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(RevenueTest, NoServerConfiguredSendsNoRequest) {
    // The server runs but its address is never handed to the configuration, so any request
    // reaching it would be a mistake.
    mvtest::LocalHttpServer server;
    AnalyticsRevenueAds::SendEventServer(Data(1), AdFormat::Banner);
    Frames(5);
    // Checked after a few frames, so a request that was started late would be seen as well.
    EXPECT_EQ(mv::HttpClient::InFlight(), 0u);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(mv::Debug::Contains("SendAnalystic"));
}

TEST_F(RevenueTest, OfflineTheReportFailsAtOnceWithoutARequest) {
    mvtest::LocalHttpServer server;
    ServicesConfig::SetReportServerOverride(server.url());
    mv::Reachability::SetOverride(false);
    AnalyticsRevenueAds::SendEventServer(Data(1), AdFormat::Banner);
    // A single frame is enough, because the failure doesn't wait for any connection attempt.
    Frames(1);
    EXPECT_TRUE(mv::Debug::Contains("SendAnalystic ex network unreachable"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RevenueTest, GameEventsAreNamedAfterTheirOperations) {
    Analytics::LogEndGameWin(3);
    Analytics::LogEndGameLose(4);
    Analytics::LogEventByName("Monetize_no_reward");
    Analytics::LogEventWatchVideo("Hint");
    auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "end_game_win");
    // Compares the whole object, so an extra parameter would fail the test too.
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"level", 3}}));
    EXPECT_EQ(lines[1]["event"], "end_game_lose");
    EXPECT_EQ(lines[2]["event"], "Monetize_no_reward");
    // An event without parameters still has the "params" member, only empty.
    EXPECT_TRUE(lines[2]["params"].empty());
    EXPECT_EQ(lines[3]["event"], "watch_video");
    EXPECT_EQ(lines[3]["params"]["placement"], "Hint");
    // Collection off: nothing more is written.
    AnalyticsPlatform::SetAnalyticsCollectionEnabled(false);
    Analytics::LogTapToPlay();
    // Still the four lines from before, so the event logged after the switch left no trace.
    EXPECT_EQ(Lines("analytics.jsonl").size(), 4u);
}

}  // namespace
