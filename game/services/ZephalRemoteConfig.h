#pragma once
// Typed reads of remote tuning values, each with its call site's default, over
// the remote-configuration service; and a second, local text map restored from
// the preference "CONFIG_CACHED" (the Playfab* getters).
#include <map>
#include <string>

namespace moonvale {

class ZephalRemoteConfig {
public:
    static inline bool isInit = false;
    static inline bool InitSuccess = false;
    static inline std::map<std::string, std::string> playfabConfig;

    static void RemoteConfigFirebaseInit();
    static void FetchData();

    static int GetIntConfig(const std::string& key, int defaultValue);
    static float GetFloatConfig(const std::string& key, float defaultValue);
    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);

    static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultValue);
    static int PlayfabIntConfig(const std::string& key, int defaultValue);
    static float PlayfabFloatConfig(const std::string& key, float defaultValue);
    static bool PlayfabBoolConfig(const std::string& key, bool defaultValue);

    static void OnLoadConfig(const std::map<std::string, std::string>* map);
    static void DebugLog(const std::string& text);

    // Back to the state before start-up (tests).
    static void Reset();

    static constexpr double kCacheExpirationSeconds = 3 * 3600;

private:
    static void FetchComplete(bool canceled, bool faulted);
    // The value under key when the service is ready and holds it.
    static bool Ready(const std::string& key, std::string& text);
};

}  // namespace moonvale
