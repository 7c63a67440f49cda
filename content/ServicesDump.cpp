/*
 * Builds the driver's services section from static calls into the platform and configuration
 * classes. Remote configuration and notifications each have a helper, while reachability and the
 * opened links are read directly in the registered lambda. All of it is read again for each dump.
 */
#include "content/ServicesDump.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/ZephalRemoteConfig.h"

namespace moonvale {
namespace {

// There is no default label, so a compiler can warn when a new enumerator has no case; None and
// unlisted values reach the last return.
const char* StatusName(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
        case LastFetchStatus::None: break;
    }
    return "None";
}

nlohmann::json RemoteConfigSection() {
    // Starting from object() makes an empty set print as {} and not as null; the array in
    // NotificationsSection does the same with [].
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : RemoteConfigService::ActiveValues()) values[key] = value;
    return {{"ready", ZephalRemoteConfig::InitSuccess},
            {"status", StatusName(RemoteConfigService::lastFetchStatus())},
            {"requests", RemoteConfigService::requestsSent()},
            {"values", values},
            // What the connectivity guard and the win screen read now.
            {"checkInternet", ZephalRemoteConfig::GetBoolConfig("config_check_internet", true)},
            {"showRateGame", ZephalRemoteConfig::GetIntConfig("config_show_rate_game", 4)}};
}

nlohmann::json NotificationsSection() {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& n : mv::LocalNotifications::All())
        out.push_back({{"id", n.id},
                       {"channel", n.channel},
                       {"title", n.content.title},
                       {"fireAt", n.content.fireAt},
                       {"status", n.delivered ? "delivered" : "scheduled"}});
    return out;
}

}  // namespace

void RegisterServicesDump() {
    mv::AutomationDriver::RegisterDumpSection("services", [] {
        // The type is spelled out because a lambda without a declared return type cannot deduce
        // one from a braced list.
        return nlohmann::json{{"online", mv::Reachability::IsReachable()},
                              {"remoteConfig", RemoteConfigSection()},
                              {"notifications", NotificationsSection()},
                              {"opened", mv::UrlOpener::Opened()}};
    });
}

}  // namespace moonvale
