#include "game/services/MevaltAdManager.h"

#include "game/standin/ServiceCalls.h"
#include "game/ui/PopupDialogCanvas.h"

namespace moonvale {

// Until the house-ad network drives it: with fill 0 no video is available
// ("No Video!"); else the video counts as watched at once and pays before the
// call returns.
float& MevaltAdManager::fill() {
    static float f = 1.f;
    return f;
}

bool& MevaltAdManager::online() {
    static bool on = true;
    return on;
}

void MevaltAdManager::Init() { ServiceCalls::Record("MevaltAdManager.Init"); }

RewardAdStatus MevaltAdManager::ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool) {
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
    if (onRewarded) onRewarded();
    return RewardAdStatus::ShowVideoReward;
}

void MevaltAdManager::ShowInterstitial(const std::string& placement) {
    ServiceCalls::Record("MevaltAdManager.ShowInterstitial." + placement);
}

void MevaltAdManager::LoadBannerAds() {}

}  // namespace moonvale
