/*
 * Lets the automation driver steer the house ad network and read its state back. The "ads" command
 * changes fill, latency and auto-close on the network, while "app" raises the events of leaving
 * and returning to the game. DumpAds gathers the network's figures, the reward count of the
 * mediation and the app-open flags into one JSON object. Nothing is stored here: commands and dump
 * meet only in the shared ad objects. A command that cannot be carried out puts its reason in the
 * context's error and returns false.
 */
#include "content/AdsDump.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/platform/AppEvents.h"
#include "game/core/AppOpenAdManager.h"
#include "game/services/AdManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/MediationController.h"

namespace moonvale {
namespace {

// The network is asked for only while an engine exists; DumpAds turns the null into a null
// section.
HouseAdNetwork* Network() { return mv::Engine::Exists() ? &HouseAdNetwork::Get() : nullptr; }

// The values are picked through Index(s), so a list must follow the slots' index order, whatever
// order kAdSlots is walked in.
void SetFills(const std::array<float, kAdSlotCount>& fills) {
    for (AdSlot s : kAdSlots) Network()->SetFill(s, fills[Index(s)]);
}

// Each form checks its exact word count, args[0] being the command itself. "ads video now"
// therefore matches nothing and ends at the usage text.
bool CmdAds(mv::CommandContext& c) {
    const auto& a = c.args;
    const std::string what = a.size() >= 2 ? a[1] : "";
    float value = 0.f;
    if (what == "fill" && (a.size() == 3 || a.size() == 4)) {
        std::optional<AdSlot> slot;
        // A format is looked up only when four words are given. With three, the slot stays empty
        // and the value goes to all four formats.
        if (a.size() == 4 && !(slot = AdSlotFromName(a[2]))) {
            c.error = "ads fill: unknown format " + a[2] + " (rewarded, interstitial, banner, appopen)";
            return false;
        }
        // F is the last word in both forms: a[2] in "ads fill 0.5", a[3] in "ads fill banner 0.5".
        // It is checked before any fill changes, so a refused command leaves the network as it
        // was.
        if (!mv::AutomationDriver::ParseFloat(a.back(), value) || value < 0.f || value > 1.f) {
            c.error = "ads fill: F is a number from 0 to 1";
            return false;
        }
        if (slot) Network()->SetFill(*slot, value);
        else SetFills({value, value, value, value});
        return true;
    }
    // SetFills returns nothing, so the comma runs it first and then yields true as the command's
    // result.
    if (a.size() == 2 && what == "video") return SetFills({1.f, 1.f, 1.f, 1.f}), true;
    if (a.size() == 2 && what == "interstitial") return SetFills({0.f, 1.f, 1.f, 1.f}), true;
    if (a.size() == 2 && what == "none") return SetFills({0.f, 0.f, 0.f, 0.f}), true;
    if (a.size() == 3 && what == "latency" && mv::AutomationDriver::ParseFloat(a[2], value) && value >= 0.f) {
        Network()->SetLatency(value);
        return true;
    }
    if (a.size() == 3 && what == "autoclose" && (a[2] == "on" || a[2] == "off")) {
        Network()->SetAutoClose(a[2] == "on");
        return true;
    }
    c.error = "usage: ads fill [rewarded|interstitial|banner|appopen] F | ads video|interstitial|none | ads latency S | "
              "ads autoclose on|off";
    return false;
}

// What a phone sends when the game leaves the screen and comes back.
bool CmdApp(mv::CommandContext& c) {
    const std::string what = c.args.size() == 2 ? c.args[1] : "";
    if (what == "background") {
        // Pause comes before Background, and the way back mirrors it with Foreground before
        // Resume.
        mv::AppEvents::Raise(mv::AppEvent::Pause);
        mv::AppEvents::Raise(mv::AppEvent::Background);
    } else if (what == "foreground") {
        mv::AppEvents::Raise(mv::AppEvent::Foreground);
        mv::AppEvents::Raise(mv::AppEvent::Resume);
    } else {
        c.error = "usage: app background|foreground";
        return false;
    }
    return true;
}

nlohmann::json ByFormat(const std::function<nlohmann::json(AdSlot)>& value) {
    nlohmann::json out = nlohmann::json::object();
    for (AdSlot s : kAdSlots) out[AdSlotName(s)] = value(s);
    return out;
}

nlohmann::json DumpAds() {
    HouseAdNetwork* net = Network();
    if (!net) return nullptr;
    nlohmann::json showing = nullptr;
    if (const auto& ad = net->showing())
        showing = {{"format", AdSlotName(ad->slot)}, {"placement", ad->placement}, {"complete", ad->complete}};
    // Stays 0 when there is no live manager or its mediation is of another type, as the cast then
    // gives null.
    int rewards = 0;
    if (AdManager* m = AdManager::Live())
        if (auto* mc = dynamic_cast<MediationController*>(m->Mediation)) rewards = mc->rewards();
    // "banner" needs both conditions: a banner switched on but not available reports false.
    return {{"online", net->Online()},
            {"showing", showing},
            {"banner", net->bannerShown() && net->IsAvailable(AdSlot::Banner)},
            {"rewards", rewards},
            {"appOpen", {{"loaded", AppOpenAdManager::Instance()->appOpenAd}, {"showing", AppOpenAdManager::Instance()->isShowingAd}}},
            {"requests", ByFormat([net](AdSlot s) { return net->requests(s); })},
            {"impressions", ByFormat([net](AdSlot s) { return net->impressions(s); })},
            {"revenue", ByFormat([net](AdSlot s) { return net->revenue(s); })}};
}

}  // namespace

void RegisterAdsDump() {
    mv::AutomationDriver::RegisterCommand("ads", CmdAds);
    mv::AutomationDriver::RegisterCommand("app", CmdApp);
    mv::AutomationDriver::RegisterDumpSection("ads", DumpAds);
}

}  // namespace moonvale
