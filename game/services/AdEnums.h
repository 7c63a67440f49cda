#pragma once
// The ad façade's enumerations.
#include <cstdint>

namespace moonvale {

// The result of a rewarded-video request.
enum class RewardAdStatus : int32_t {
    NoInternet = 0,
    ShowVideoReward = 1,
    ShowInterstitialReward = 2,
    NoVideoNoInterstitialReward = 3,
};

struct AdEnums {
    // Only NO_AD, INTERSTITIAL and VIDEO_REWARD lead anywhere; the others count as not loaded.
    enum class ShowType : int32_t { NO_AD = 0, INTERSTITIAL = 1, VIDEO_REWARD = 2, BANNER = 3, INTERSTITIAL_REWARD = 4 };
};

}  // namespace moonvale
