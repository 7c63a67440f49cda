/*
 * Passes each advertising request on to the current AdManager and does nothing, or reports no
 * video, when there is none. Only the rewarded path has an answer to handle: its status picks the
 * popup message and then goes back to the caller.
 */
#include "game/services/MevaltAdManager.h"

#include "game/services/AdManager.h"
#include "game/ui/PopupDialogCanvas.h"

namespace moonvale {

void MevaltAdManager::Init() {
    if (AdManager* ads = AdManager::Instance()) ads->Init();
}

RewardAdStatus MevaltAdManager::ShowAdsReward(std::function<void()> onRewarded, const std::string& placement,
                                              bool isAutoLog) {
    AdManager* ads = AdManager::Instance();
    // Without an AdManager the request counts as "no video": onRewarded is dropped unrun and the
    // player still gets a message.
    const RewardAdStatus status = ads ? ads->ShowAdsReward(std::move(onRewarded), placement, isAutoLog)
                                      : RewardAdStatus::NoVideoNoInterstitialReward;
    const char* message = status == RewardAdStatus::NoVideoNoInterstitialReward ? "No Video!"
                          : status == RewardAdStatus::NoInternet                ? "No Internet!"
                                                                                : nullptr;
    // Any other status leaves message null, so no popup appears.
    if (message)
        if (auto* popup = PopupDialogCanvas::Instance()) popup->Show(message);
    return status;
}

void MevaltAdManager::ShowInterstitial(const std::string& placement) {
    if (AdManager* ads = AdManager::Instance()) ads->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
}

void MevaltAdManager::LoadBannerAds() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

}  // namespace moonvale
