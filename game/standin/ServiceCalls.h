#pragma once
// Stand-ins for the ad and app-open ad SDKs.
// Each call is recorded by name so the start-up order can be checked.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/services/MevaltAdManager.h"  // the ad façade callers reached through this header
#include "game/ui/PopupDialogCanvas.h"

namespace moonvale {

struct ServiceCalls {
    static std::vector<std::string>& Log() {
        static std::vector<std::string> calls;
        return calls;
    }
    static void Record(const std::string& name) { Log().push_back(name); }
};

// The store-rating popup: recorded only.
struct PopupRateGame {
    static void Show() { ServiceCalls::Record("PopupRateGame.Show"); }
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

}  // namespace moonvale
