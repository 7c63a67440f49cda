#pragma once
// The game's entry points to advertising, with the player-facing messages.
#include <functional>
#include <string>

#include "game/services/AdCallback.h"
#include "game/services/AdEnums.h"

namespace moonvale {

class MevaltAdManager {
public:
    // Starts the ads (once a run).
    static void Init();
    // Asks for a rewarded video; onRewarded runs later, when (and only if) the
    // reward is earned: a screen passes ForOwner(this, ...), so that nothing runs
    // once it is gone. Tells the player when nothing could be shown ("No Video!",
    // "No Internet!").
    static RewardAdStatus ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog);
    static void ShowInterstitial(const std::string& placement);
    static void LoadBannerAds();
};

}  // namespace moonvale
