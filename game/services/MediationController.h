#pragma once
// The one adapter between the ad manager and the ad network: starts the
// network, answers availability, shows ads and turns the network's events into
// the callbacks of the current request.
#include <string>

#include "engine/core/Component.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/IMediationManager.h"

namespace moonvale {

class MediationController : public mv::Component, public IMediationManager {
public:
    bool isCompeleteAds = false;  // a rewarded video paid out
    bool isInterBackup = false;   // the interstitial on screen stands in for a video

    void OnEnable() override;
    void OnDisable() override;

    void Init() override;
    bool IsLoadInterstitial() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placement) override;
    void HideBanner() override;
    bool ShowBanner() override;
    void SetInterBackup() override;

    // Reward events paid through this adapter in this run (for the dump).
    int rewards() const { return rewards_; }

    // The network's events.
    void SdkInitializationCompletedEvent();
    void ImpressionSuccessEvent(const ImpressionRecord& record);
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void InterstitialAdClosedEvent();
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdShowFailedEvent(const std::string& error);
    void BannerAdLoadFailedEvent(const std::string& error);

private:
    void OnNetworkEvent(const AdEvent& e);
    int listener_ = 0;
    int appListener_ = 0;
    int consentListener_ = 0;
    int rewards_ = 0;
};

}  // namespace moonvale
