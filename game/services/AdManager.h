#pragma once
// Holds the callbacks of the current ad request and decides what can be shown:
// a rewarded video, or in its place an interstitial that still pays the reward.
// Survives scene changes; talks to the network only through IMediationManager
// (the component on its first child).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdEnums.h"

namespace moonvale {

class IMediationManager;

class AdManager : public mv::Component {
public:
    using Callback = std::function<void()>;
    // The live manager; made from the resource "AdManager" on first use.
    static AdManager* Instance();
    // The live manager, or null; never makes one.
    static AdManager* Live() { return instance_; }

    IMediationManager* Mediation = nullptr;
    Callback onGetReward, onClosed, onOpening, onLeavingApplication, onLoaded;
    std::function<void(const std::string&)> onFailedToLoad;

    void Awake() override;
    void OnDestroy() override;

    // Once a run: later calls (a start scene loaded again) do nothing.
    void Init();
    bool initialized() const { return initialized_; }
    RewardAdStatus ShowAdsReward(Callback onRewarded, const std::string& placement, bool isAutoLog);
    bool ShowAd(const std::string& placement, AdEnums::ShowType type);
    bool ShowAd(const std::string& placement, AdEnums::ShowType type, Callback onOpened, Callback onClosedCb,
                Callback onLeaving, Callback onReward);
    void RegisterInterstitialListener(Callback onOpened, Callback onClosedCb, Callback onLeaving, Callback onReward);
    bool IsInterstitialLoaded(AdEnums::ShowType type);
    bool IsReady();
    bool ShowBanner();
    bool HideBanner();

    // The reward callback of the current request, taken by the one payout it makes.
    Callback TakeReward();

private:
    static AdManager* instance_;
    bool initialized_ = false;
};

}  // namespace moonvale
