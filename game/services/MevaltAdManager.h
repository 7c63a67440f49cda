#pragma once
// The game's entry points to advertising, with the player-facing messages.
#include <functional>
#include <string>

#include "game/services/AdEnums.h"

namespace moonvale {

class MevaltAdManager {
public:
    // The share of requests the stand-in network fills (0: none).
    static float& fill();
    // false: every rewarded video answers "No Internet!".
    static bool& online();
    static void Init();
    // Asks for a rewarded video; onRewarded runs later, when (and only if) the
    // reward is earned. Tells the player when nothing could be shown.
    static RewardAdStatus ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog);
    static void ShowInterstitial(const std::string& placement);
    static void LoadBannerAds();
};

}  // namespace moonvale
