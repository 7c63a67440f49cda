/*
 * Answers tuning lookups from two separate sources that share nothing but the parsing helpers: the
 * remote service, open only once InitSuccess is set, and playfabConfig, a text map held in memory.
 * RemoteConfigFirebaseInit starts the first and refills the second from a saved preference.
 * FetchData asks for newer remote values, and FetchComplete activates them when the service
 * reports success. The typed getters find a key as text, parse it where needed and fall back to
 * the caller's default when a step fails, so callers see no errors.
 */
#include "game/services/ZephalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/DateTimeText.h"
#include "engine/core/Debug.h"
#include "engine/platform/BoundedJson.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameService.h"
#include "game/services/RemoteConfigService.h"

namespace moonvale {
namespace {

// The conversion wants every value to be a JSON string: {"a":"1"} loads, while {"a":1} throws and
// ends up in the log. The assignment comes after the conversion, so a failed restore leaves
// playfabConfig as it was.
void RestoreCachedMap() {
    const std::string cached = mv::PlayerPrefs::GetString("CONFIG_CACHED", "");
    // An empty preference counts as nothing saved, so it isn't logged as an error.
    if (cached.empty()) return;
    std::string why;
    try {
        if (auto j = mv::ParseBoundedJson(cached, &why)) {
            ZephalRemoteConfig::playfabConfig = j->get<std::map<std::string, std::string>>();
            return;
        }
    } catch (const std::exception& e) {
        why = e.what();
    }
    mv::Debug::LogError("CONFIG_CACHED could not be read: " + why);
}

}  // namespace

void ZephalRemoteConfig::RemoteConfigFirebaseInit() {
    // isInit says that start-up was begun, InitSuccess that the service has called back. Further
    // calls do nothing until Reset clears isInit.
    if (isInit) return;
    isInit = true;
    RemoteConfigService::SetDefaultsAsync({}, [] {
        DebugLog("RemoteConfig configured and ready!");
        InitSuccess = true;
    });
    // This doesn't wait for the callback above, so the Playfab getters don't depend on the remote
    // service coming up.
    RestoreCachedMap();
}

void ZephalRemoteConfig::FetchData() {
    DebugLog("Fetching data...");
    // The expiry passed is 3 * 3600 = 10800 seconds.
    RemoteConfigService::FetchAsync(kCacheExpirationSeconds,
                                    [](FetchTaskResult r) { FetchComplete(r.canceled, r.faulted); });
}

void ZephalRemoteConfig::FetchComplete(bool canceled, bool faulted) {
    // Set before the outcome is looked at, so it's also true after a canceled or faulted fetch: it
    // tells that the fetch has ended, not that new values arrived.
    if (GameService* service = GameService::Instance()) service->IsLoadRemoteConfigSucces = true;
    if (canceled) DebugLog("Fetch canceled.");
    else if (faulted) DebugLog("Fetch encountered an error.");
    else DebugLog("Fetch completed successfully!");
    // The two flags only choose the log line above; whether values get activated depends on the
    // status the service itself reports.
    switch (RemoteConfigService::lastFetchStatus()) {
        case LastFetchStatus::Success:
            RemoteConfigService::ActivateAsync([](bool) {
                DebugLog("Remote data loaded and ready (last fetch time " +
                         mv::DateTimeText::Format(RemoteConfigService::lastFetchTime()) + ").");
            });
            break;
        case LastFetchStatus::Failure:
            if (RemoteConfigService::lastFailureReason() == FetchFailureReason::Throttled)
                DebugLog("Fetch throttled until " + mv::DateTimeText::Format(RemoteConfigService::throttledEndTime()));
            else DebugLog("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
        case LastFetchStatus::None:
            DebugLog("Latest Fetch call still pending.");
            break;
    }
}

// On false, text is left untouched, so callers must test the result before using it.
bool ZephalRemoteConfig::Ready(const std::string& key, std::string& text) {
    if (!InitSuccess || !RemoteConfigService::HasKey(key)) return false;
    text = RemoteConfigService::GetText(key);
    return true;
}

int ZephalRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
    std::string text;
    int v = 0;
    // The && binds tighter than the ?:, so v is returned only when the key was found and its text
    // parsed; otherwise the default wins, whatever the parser left in v.
    return Ready(key, text) && RemoteConfigService::ParseInt(text, v) ? v : defaultValue;
}

float ZephalRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
    std::string text;
    float v = 0;
    return Ready(key, text) && RemoteConfigService::ParseFloat(text, v) ? v : defaultValue;
}

std::string ZephalRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    std::string text;
    // With no parsing step, a stored empty text is returned as it is and doesn't turn into the
    // default.
    return Ready(key, text) ? text : defaultValue;
}

bool ZephalRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
    std::string text;
    bool v = false;
    return Ready(key, text) && RemoteConfigService::ParseBool(text, v) ? v : defaultValue;
}

std::string ZephalRemoteConfig::PlayfabStringConfig(const std::string& key, const std::string& defaultValue) {
    auto it = playfabConfig.find(key);
    return it == playfabConfig.end() ? defaultValue : it->second;
}

int ZephalRemoteConfig::PlayfabIntConfig(const std::string& key, int defaultValue) {
    auto it = playfabConfig.find(key);
    int v = 0;
    return it != playfabConfig.end() && RemoteConfigService::ParseInt(it->second, v) ? v : defaultValue;
}

float ZephalRemoteConfig::PlayfabFloatConfig(const std::string& key, float defaultValue) {
    auto it = playfabConfig.find(key);
    float v = 0;
    return it != playfabConfig.end() && RemoteConfigService::ParseFloat(it->second, v) ? v : defaultValue;
}

bool ZephalRemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultValue) {
    auto it = playfabConfig.find(key);
    int v = 0;
    if (it == playfabConfig.end() || !RemoteConfigService::ParseInt(it->second, v)) return defaultValue;
    // Flags in this map are integers: 1 is true and any other number, such as 0 or 2, is false.
    // Text that ParseInt rejects gives the default instead.
    return v == 1;
}

// A null map keeps the current values. Otherwise the whole map is replaced, not merged, so keys
// absent from the new one fall back to defaults. The saved preference isn't written here.
void ZephalRemoteConfig::OnLoadConfig(const std::map<std::string, std::string>* map) {
    if (!map) return;
    DebugLog("JsonUtilityOnLoadConfig" + nlohmann::json(*map).dump());
    playfabConfig = *map;
}

void ZephalRemoteConfig::DebugLog(const std::string& text) { mv::Debug::Log(text); }

// Clearing both flags lets RemoteConfigFirebaseInit run again; the saved preference stays, so that
// run restores the map from it.
void ZephalRemoteConfig::Reset() {
    isInit = false;
    InitSuccess = false;
    playfabConfig.clear();
    RemoteConfigService::Reset();
}

}  // namespace moonvale
