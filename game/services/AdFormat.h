#pragma once
// Ad formats as revenue reporting names them; the names form preference-key suffixes.
#include <cstdint>

namespace moonvale {

enum class AdFormat : int32_t { RewardedVideo = 0, Interstitial = 1, Banner = 2 };

inline const char* AdFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::RewardedVideo: return "RewardedVideo";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Banner: return "Banner";
    }
    return "Unknown";
}

}  // namespace moonvale
