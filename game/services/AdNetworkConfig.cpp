/*
 * Converts the ad settings between JSON and typed values, and prices ad impressions. FromJson
 * starts from the defaults, overlays the keys it finds and ends in Clamp, while ToJson supplies
 * the text for a newly created settings file. AdRevenueTable keeps its JSON as read and checks
 * types only at lookup. A file that cannot be used yields defaults or an empty table, with the
 * reason put in the warning.
 */
#include "game/services/AdNetworkConfig.h"

#include <algorithm>
#include <fstream>

#include "engine/platform/OwnFile.h"
#include "game/core/ContentPaths.h"

namespace moonvale {
namespace {
// Indexed by the enum's value, so the order must follow AdSlot. The strings are also the JSON keys
// of the settings and of the revenue table, so renaming one leaves existing entries unread.
constexpr const char* kNames[kAdSlotCount] = {"rewarded", "interstitial", "banner", "appopen"};
// The banner is left out: its entry in kMaxSeconds is 0, so any length given for it would be
// clamped away.
constexpr AdSlot kTimed[] = {AdSlot::Rewarded, AdSlot::Interstitial, AdSlot::AppOpen};

nlohmann::json Optional(const std::optional<bool>& v) { return v ? nlohmann::json(*v) : nlohmann::json(); }
// A missing key keeps the fallback, while an explicit null clears the setting to none, which is
// how ToJson writes an unset value. Other non-boolean values throw.
std::optional<bool> OptionalBool(const nlohmann::json& j, const char* key, std::optional<bool> fallback) {
    if (!j.contains(key)) return fallback;
    if (j.at(key).is_null()) return std::nullopt;
    return j.at(key).get<bool>();
}
}  // namespace

const char* AdSlotName(AdSlot slot) { return kNames[Index(slot)]; }

std::optional<AdSlot> AdSlotFromName(const std::string& name) {
    for (AdSlot s : kAdSlots)
        if (name == kNames[Index(s)]) return s;
    return std::nullopt;
}

nlohmann::json AdNetworkConfig::ToJson() const {
    nlohmann::json fills = nlohmann::json::object(), secs = nlohmann::json::object();
    for (AdSlot s : kAdSlots) fills[AdSlotName(s)] = fill[Index(s)];
    for (AdSlot s : kTimed) secs[AdSlotName(s)] = seconds[Index(s)];
    return {{"online", Optional(online)}, {"latency", latency},          {"fill", fills},
            {"seconds", secs},            {"bannerRefresh", bannerRefresh}, {"country", country},
            {"autoClose", Optional(autoClose)}};
}

AdNetworkConfig AdNetworkConfig::FromJson(const nlohmann::json& j) {
    AdNetworkConfig c;
    c.online = OptionalBool(j, "online", c.online);
    c.latency = j.value("latency", c.latency);
    if (j.contains("fill"))
        for (AdSlot s : kAdSlots) c.fill[Index(s)] = j.at("fill").value(AdSlotName(s), c.fill[Index(s)]);
    if (j.contains("seconds"))
        for (AdSlot s : kTimed) c.seconds[Index(s)] = j.at("seconds").value(AdSlotName(s), c.seconds[Index(s)]);
    c.bannerRefresh = j.value("bannerRefresh", c.bannerRefresh);
    c.country = j.value("country", c.country);
    c.autoClose = OptionalBool(j, "autoClose", c.autoClose);
    c.Clamp();
    return c;
}

void AdNetworkConfig::Clamp() {
    latency = std::clamp(latency, 0.f, kMaxLatency);
    for (AdSlot s : kAdSlots) {
        fill[Index(s)] = std::clamp(fill[Index(s)], 0.f, 1.f);
        seconds[Index(s)] = std::clamp(seconds[Index(s)], 0.f, kMaxSeconds[Index(s)]);
    }
    bannerRefresh = std::clamp(bannerRefresh, kMinBannerRefresh, kMaxBannerRefresh);
}

AdNetworkConfig AdNetworkConfig::LoadOrCreate(const std::filesystem::path& file, std::string& warning) {
    AdNetworkConfig config;
    std::string problem;
    // An unreadable file (or one that is not a regular file) is left as it is: the
    // player (or a tester) may want to fix it by hand.
    if (mv::OwnFile::LoadJson(file.string(), mv::OwnFile::IfDamaged::LeaveInPlace,
                              [&](const nlohmann::json& j) { config = FromJson(j); }, problem))
        return config;
    // A filled problem means the file is there but unusable, so this must return before the write
    // below replaces it.
    if (!problem.empty()) {
        warning = "adnetwork: " + problem + ", using the defaults";
        return {};
    }
    std::string why;
    if (!mv::OwnFile::WriteAtomically(file.string(), AdNetworkConfig{}.ToJson().dump(2) + "\n", &why))
        warning = "adnetwork: cannot write " + file.filename().string() + " (" + why + ")";
    return {};
}

AdRevenueTable AdRevenueTable::FromJson(const nlohmann::json& j) {
    AdRevenueTable t;
    if (j.is_object()) t.table_ = j;
    return t;
}

AdRevenueTable AdRevenueTable::Load(std::string& warning) {
    try {
        std::ifstream in(ContentPaths::DataFile("ad_revenue.json"));
        // A file that fails to open leaves nothing to parse, which throws, so a missing table ends
        // in the same catch as a malformed one.
        return FromJson(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        warning = std::string("adnetwork: ad_revenue.json is unreadable, ads pay nothing (") + e.what() + ")";
        return {};
    }
}

double AdRevenueTable::Ecpm(AdSlot slot, const std::string& country) const {
    auto format = table_.find(AdSlotName(slot));
    if (format == table_.end() || !format->is_object()) return 0.;
    // "other" stands in only for an absent country; a country entry that is not a number gives 0.
    auto value = format->find(country);
    if (value == format->end()) value = format->find("other");
    return value != format->end() && value->is_number() ? value->get<double>() : 0.;
}

double AdRevenueTable::Revenue(AdSlot slot, const std::string& country, bool consent) const {
    // An eCPM of 10 pays 0.01 for one impression, or 0.005 without consent.
    double revenue = Ecpm(slot, country) / 1000.;
    return consent || slot == AdSlot::AppOpen ? revenue : revenue / 2.;
}

}  // namespace moonvale
