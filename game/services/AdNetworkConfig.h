#pragma once
// The house-ad network's settings, read from adnetwork.json in the data folder
// (written with the defaults when missing; an unreadable file is kept as it is,
// with a warning, and the defaults used), and the eCPM table it pays by.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace moonvale {

// The network's ad formats, named as the driver names them.
enum class AdSlot { Rewarded, Interstitial, Banner, AppOpen };
inline constexpr int kAdSlotCount = 4;
inline constexpr std::array<AdSlot, kAdSlotCount> kAdSlots{AdSlot::Rewarded, AdSlot::Interstitial, AdSlot::Banner,
                                                           AdSlot::AppOpen};
const char* AdSlotName(AdSlot slot);  // "rewarded", "interstitial", "banner", "appopen"
std::optional<AdSlot> AdSlotFromName(const std::string& name);
inline int Index(AdSlot slot) { return static_cast<int>(slot); }

struct AdNetworkConfig {
    std::optional<bool> online;  // none: the OS decides (headless runs count as online)
    float latency = 0.5f;        // unscaled seconds until a load answers
    std::array<float, kAdSlotCount> fill{1.f, 1.f, 1.f, 1.f};
    std::array<float, kAdSlotCount> seconds{5.f, 3.f, 0.f, 1.5f};  // how long each full-screen ad runs
    float bannerRefresh = 30.f;
    std::string country = "US";
    std::optional<bool> autoClose;  // none: on in scripted runs

    nlohmann::json ToJson() const;
    // Fields missing from the JSON keep their defaults; wrong types throw. Values
    // out of range are brought into it (see Clamp).
    static AdNetworkConfig FromJson(const nlohmann::json& j);
    // Every share and duration within its sane range: fills 0 to 1, a load's
    // latency up to 30 s, a full-screen ad up to kMaxSeconds of its format, the
    // banner refreshing every 10 s to an hour. A file (hand-edited or damaged)
    // can then neither cover the game for good nor spin the network.
    void Clamp();
    static constexpr float kMaxLatency = 30.f, kMinBannerRefresh = 10.f, kMaxBannerRefresh = 3600.f;
    static constexpr std::array<float, kAdSlotCount> kMaxSeconds{180.f, 60.f, 0.f, 30.f};
    // Reads the file, or writes the defaults there when it is missing.
    static AdNetworkConfig LoadOrCreate(const std::filesystem::path& file, std::string& warning);
};

// eCPM in US dollars by format and country ("other" for the rest).
class AdRevenueTable {
public:
    static AdRevenueTable FromJson(const nlohmann::json& j);
    // content/data/ad_revenue.json; an empty table (paying 0) when unreadable.
    static AdRevenueTable Load(std::string& warning);
    double Ecpm(AdSlot slot, const std::string& country) const;
    // What one impression pays in dollars: eCPM / 1000, halved without consent.
    // The app-open ad pays the same whatever the consent.
    double Revenue(AdSlot slot, const std::string& country, bool consent) const;

private:
    nlohmann::json table_ = nlohmann::json::object();
};

}  // namespace moonvale
