#pragma once
// Stand-ins for the ad and app-open ad SDKs.
// Each call is recorded by name so the start-up order can be checked.
#include <cstdint>
#include <functional>
#include <map>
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

enum class RewardAdStatus : int32_t {
    NoInternet = 0,
    ShowVideoReward = 1,
    ShowInterstitialReward = 2,
    NoVideoNoInterstitialReward = 3
};

// Ad mediation: with fill 0 no video is available ("No Video!"); else
// the video is watched at once and its reward paid before the call returns.
struct MevaltAdManager {
    static float& fill() {
        static float f = 1.f;
        return f;
    }
    static void Init() { ServiceCalls::Record("MevaltAdManager.Init"); }
    static RewardAdStatus ShowAdsReward(const std::function<void()>& reward, const std::string& placement, bool) {
        ServiceCalls::Record("MevaltAdManager.ShowAdsReward." + placement);
        if (!online()) {
            ServiceCalls::Record("No Internet!");
            return RewardAdStatus::NoInternet;
        }
        if (fill() <= 0.f) {
            ServiceCalls::Record("No Video!");
            if (auto* popup = PopupDialogCanvas::Instance()) popup->Show("No Video!");
            return RewardAdStatus::NoVideoNoInterstitialReward;
        }
        if (reward) reward();
        return RewardAdStatus::ShowVideoReward;
    }
    static void ShowInterstitial(const std::string& placement) {
        ServiceCalls::Record("MevaltAdManager.ShowInterstitial." + placement);
    }
    // false: every rewarded video answers "No Internet!".
    static bool& online() {
        static bool on = true;
        return on;
    }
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
