#pragma once
// Stand-ins for the ad, app-open ad, analytics and remote-configuration SDKs.
// Each call is recorded by name so the start-up order can be checked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/PopupDialogCanvas.h"

namespace moonvale {

struct ServiceCalls {
    static std::vector<std::string>& Log() {
        static std::vector<std::string> calls;
        return calls;
    }
    static void Record(const std::string& name) { Log().push_back(name); }
};

// App-open ad platform: initialises at once, always has an ad, never shows one.
struct AppOpenAdPlatform {
    static void Initialize(const std::function<void()>& done) {
        ServiceCalls::Record("AppOpenAdPlatform.Initialize");
        done();
    }
    static bool Load() { return true; }
    static void Show() { ServiceCalls::Record("AppOpenAdPlatform.Show"); }
};

// Analytics platform: the dependency check reports available.
struct AnalyticsPlatform {
    enum class DependencyStatus { Available, Unavailable };
    static void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
        ServiceCalls::Record("AnalyticsPlatform.CheckAndFixDependencies");
        done(DependencyStatus::Available);
    }
    static void SetAnalyticsCollectionEnabled(bool) { ServiceCalls::Record("Analytics.SetAnalyticsCollectionEnabled"); }
    static void SetUserProperty(const std::string& name, const std::string&) {
        ServiceCalls::Record("Analytics.SetUserProperty." + name);
    }
    static void SetSessionTimeoutMinutes(int) { ServiceCalls::Record("Analytics.SetSessionTimeout"); }
};

// The game-event facade: only the calls made so far.
struct Analytics {
    static void LogFirstLogJoystick() { ServiceCalls::Record("Analytics.LogFirstLogJoystick"); }
};

// Remote configuration (10.3) and ad-revenue reporting (10.2).
struct ZephalRemoteConfig {
    static void RemoteConfigFirebaseInit() { ServiceCalls::Record("RemoteConfig.RemoteConfigFirebaseInit"); }
    static void FetchData() { ServiceCalls::Record("RemoteConfig.FetchData"); }
};
struct AnalyticsRevenueAds {
    static void Init() { ServiceCalls::Record("AnalyticsRevenueAds.Init"); }
};

}  // namespace moonvale
