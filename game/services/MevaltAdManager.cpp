#include "game/services/MevaltAdManager.h"

#include "engine/core/Debug.h"
#include "game/standin/ServiceCalls.h"

namespace moonvale {

// Until the ad network lands: no ad can be shown.
void MevaltAdManager::Init() { ServiceCalls::Record("MevaltAdManager.Init"); }

RewardAdStatus MevaltAdManager::ShowAdsReward(std::function<void()>, const std::string& placement, bool) {
    mv::Debug::Log("no rewarded video for " + placement);
    return RewardAdStatus::NoVideoNoInterstitialReward;
}

void MevaltAdManager::ShowInterstitial(const std::string&) {}
void MevaltAdManager::LoadBannerAds() {}

}  // namespace moonvale
