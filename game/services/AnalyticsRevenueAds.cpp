/*
 * Reports ad revenue along separate routes: per impression to analytics and attribution, summed up
 * until a threshold or a day limit is reached, and as a form post to a configured server.
 * SendEvent covers the first route. SendEventThreshold keeps its running sum and last send time in
 * the player preferences, under keys for each ad format, so they last between runs. Init starts
 * fetching the id that SendEventServer includes, and it arrives later on the main thread.
 */
#include "game/services/AnalyticsRevenueAds.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/DateTimeText.h"
#include "engine/core/Debug.h"
#include "engine/platform/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AnalyticsPlatform.h"
#include "game/services/Attribution.h"
#include "game/services/ServicesConfig.h"
#include "game/services/ZephalRemoteConfig.h"

namespace moonvale {
namespace {

// The eight parameters both revenue events carry, in their order.
nlohmann::ordered_json RevenueParams(const std::string& platform, const std::string& source, const std::string& unit,
                                     double value, const std::string& placement, const std::string& country,
                                     const std::string& format) {
    // The ordered JSON type keeps the order of insertion; the plain one would sort the keys by
    // name.
    nlohmann::ordered_json p;
    p["ad_platform"] = platform;
    p["ad_source"] = source;
    p["ad_unit_name"] = unit;
    p["currency"] = "USD";
    p["value"] = value;
    p["placement"] = placement;
    p["country_code"] = country;
    p["ad_format"] = format;
    return p;
}

// Midnight (local) of the day that t falls on.
mv::Clock::TimePoint LocalMidnight(mv::Clock::TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // Lets mktime work out daylight saving for midnight itself, which can differ from the hour of
    // t on a changeover day.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace

void AnalyticsRevenueAds::Init() {
    // Asynchronous: a server report sent before the answer arrives carries whatever FirebaseID
    // held until then.
    AnalyticsPlatform::GetAnalyticsInstanceIdAsync([](const std::string& id) { FirebaseID = id; });
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionRecord& i) {
    AnalyticsPlatform::LogEvent("ad_impression_ironsource",
                                RevenueParams("iron_source", i.adNetwork, i.adUnit, i.revenue.value_or(0.0),
                                              i.placement, i.country, i.instanceName));
}

void AnalyticsRevenueAds::SendRevToAdjust(const ImpressionRecord& i) {
    AdRevenueRecord r;
    r.source = "ironsource_sdk";
    // An impression without a revenue figure is still reported, with 0.
    r.revenue = i.revenue.value_or(0.0);
    r.network = i.adNetwork;
    r.unit = i.adUnit;
    r.placement = i.placement;
    Attribution::TrackAdRevenue(r);
}

void AnalyticsRevenueAds::SendEvent(const ImpressionRecord& i) {
    // The mediation's rule: a record without its ad network is not reported.
    if (i.adNetwork.empty()) return;
    SendEventRealtime(i);
    SendRevToAdjust(i);
}

void AnalyticsRevenueAds::SendRevAOAToAdjust(double rev) {
    // Takes only an amount, so unit and placement keep the record's defaults.
    AdRevenueRecord r;
    r.source = "admob_sdk";
    r.revenue = rev;
    r.network = "appopenads";
    Attribution::TrackAdRevenue(r);
}

bool AnalyticsRevenueAds::CheckConditionDay(const std::string& text, int maxDays) {
    // No stored time means there is no day to count from, while text that cannot be parsed counts
    // as due, and the send that follows replaces it.
    if (text.empty()) return false;
    mv::Clock::TimePoint stored;
    if (!mv::DateTimeText::TryParse(text, stored)) return true;
    // Counted from the midnight before the stored time, not from the time itself. Stored at 23:00
    // and checked at 00:30 the next day gives 24.5 hours, about 1.02 days, so a limit of 1 is
    // reached after only an hour and a half.
    const double days = std::chrono::duration<double>(mv::Clock::Now() - LocalMidnight(stored)).count() / 86400.0;
    return days >= maxDays;
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    const float cache = mv::PlayerPrefs::GetFloat(RevenueKey(type), 0.f);
    const double rev = data.Revenue;
    // With nothing stored the present time stands in. It normally lies less than a day after its
    // own midnight, so under the default limit of 1 the first send waits for the sum.
    const bool dayReached = CheckConditionDay(mv::PlayerPrefs::GetString(TimeKey(type), mv::DateTimeText::Now()),
                                              ZephalRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1));
    const float minValue = ZephalRemoteConfig::GetFloatConfig("min_value_revenue", 1.f);
    const double sum = cache + rev;
    // Either condition is enough to send. With a minimum of 1, a stored 0.6 plus 0.3 is kept as
    // 0.9; another 0.2 makes 1.1 and is sent. Once the day limit is reached, even a small sum goes
    // out.
    if (!dayReached && sum < minValue) {
        mv::PlayerPrefs::SetFloat(RevenueKey(type), static_cast<float>(sum));
        return;
    }
    // The value is the whole sum, but the network, unit, placement and country are those of the
    // latest impression.
    AnalyticsPlatform::LogEvent("ad_impression_threshold",
                                RevenueParams("applovin", data.NetworkName, data.AdUnitIdentifier, sum, data.Placement,
                                              data.CountryCode, data.AdFormat));
    // The sum and the time are reset together, so the next period starts from nothing on the day
    // of this send.
    mv::PlayerPrefs::SetFloat(RevenueKey(type), 0.f);
    mv::PlayerPrefs::SetString(TimeKey(type), mv::DateTimeText::Now());
}

void AnalyticsRevenueAds::SendEventServer(const ImpressionData& data, AdFormat) {
    const ServicesSettings settings = ServicesConfig::Get();
    if (settings.reportServer.empty()) return;  // no server configured: nothing to report to
    // Trailing slashes are removed because the path below begins with one: "host/" and "host" give
    // the same address.
    std::string server = settings.reportServer;
    while (!server.empty() && server.back() == '/') server.pop_back();
    mv::HttpRequest request;
    request.method = "POST";
    request.url = server + "/api/firebase_analystic";
    request.contentType = "application/x-www-form-urlencoded";
    // The number goes through the JSON writer, which uses a decimal point whatever the locale and
    // keeps enough digits to read the same double back.
    request.body = mv::HttpClient::FormBody({{"platform", "0"},
                                             {"packagename", settings.packageName},
                                             {"ad_platform", "applovin"},
                                             {"ad_source", data.NetworkName},
                                             {"ad_unit_name", data.AdUnitIdentifier},
                                             {"ad_format", data.AdFormat},
                                             {"currency", "USD"},
                                             {"value", nlohmann::json(data.Revenue).dump()},
                                             {"appsflyer_id", AppsflyerID},
                                             {"firebase_id", FirebaseID}});
    // The outcome is only logged. A failed report is not queued or repeated here.
    mv::HttpClient::Send(std::move(request), [](const mv::HttpResponse& r) {
        if (r.ok()) mv::Debug::Log("SendAnalystic Done");
        else mv::Debug::Log("SendAnalystic ex " + r.Describe());
    });
}

}  // namespace moonvale
