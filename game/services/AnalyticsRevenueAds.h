#pragma once
// Reports the revenue of each displayed ad: an analytics event and an attribution
// record per impression, an app-open record, a threshold-aggregated event and a
// form POST to the maker's analytics server.
#include <string>

#include "game/services/AdFormat.h"
#include "game/services/ImpressionData.h"

namespace moonvale {

class AnalyticsRevenueAds {
public:
    static inline std::string FirebaseID;
    static inline std::string AppsflyerID;  // nothing sets it

    static void Init();
    static void SendEventRealtime(const ImpressionRecord& impressionData);
    static void SendRevToAdjust(const ImpressionRecord& impressionData);
    // Both, for an impression that names its ad network; nothing otherwise.
    static void SendEvent(const ImpressionRecord& impressionData);
    static void SendRevAOAToAdjust(double rev);
    static void SendEventThreshold(const ImpressionData& data, AdFormat type);
    static void SendEventServer(const ImpressionData& data, AdFormat type);
    // Whether maxDays whole days (as a fraction) have passed since midnight of the
    // stored date; false for an empty text, true for one that does not parse.
    static bool CheckConditionDay(const std::string& text, int maxDays);

    static std::string RevenueKey(AdFormat type) { return std::string("revenueAd") + AdFormatName(type); }
    static std::string TimeKey(AdFormat type) { return std::string("time_login_check_rev") + AdFormatName(type); }
};

}  // namespace moonvale
