/*
 * Simulates an ad network with one state record per slot, driven by OnFrameStart. Load only sets a
 * due time; a later frame calls Answer, which marks the slot loaded or hands over to Failed to
 * schedule a retry. Show moves a loaded ad into showing_, the frame step counts its time, and
 * Close ends it. Outcomes leave through Raise, which posts them to the main thread, where Deliver
 * calls the listeners.
 */
#include "game/services/HouseAdNetwork.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LineWriter.h"
#include "engine/platform/Reachability.h"

namespace moonvale {
namespace {
// The seed is read once, when a network is constructed, while scripted is read at each autoClose()
// call.
HouseAdNetwork::Setup& CurrentSetup() {
    static HouseAdNetwork::Setup setup;
    return setup;
}
constexpr const char* kNetworkName = "HouseAds";
constexpr const char* kAlreadyLoaded = "an ad is already loaded";

AdEvent Event(AdEventKind kind, AdSlot slot = AdSlot::Rewarded, std::string placement = {}) {
    AdEvent e;
    e.kind = kind;
    e.slot = slot;
    e.placement = std::move(placement);
    return e;
}
AdEvent Availability(AdSlot slot, bool available) {
    AdEvent e = Event(AdEventKind::AvailabilityChanged, slot);
    e.available = available;
    return e;
}
AdEvent Failure(AdEventKind kind, AdSlot slot, std::string placement, std::string error) {
    AdEvent e = Event(kind, slot, std::move(placement));
    e.error = std::move(error);
    return e;
}
}  // namespace

void HouseAdNetwork::Configure(const Setup& setup) { CurrentSetup() = setup; }

HouseAdNetwork& HouseAdNetwork::Get() { return mv::Engine::Get().Module<HouseAdNetwork>(); }

HouseAdNetwork::HouseAdNetwork() : fillDraws_(CurrentSetup().seed ^ 0x5eedad5ULL) {
    static int made = 0;
    // Counts from 1 across the process, which leaves 0 free to mean no network.
    id_ = ++made;
    std::string warning;
    const std::string dir = mv::DataFolder::Get();
    if (!dir.empty()) {
        config_ = AdNetworkConfig::LoadOrCreate(std::filesystem::path(dir) / "adnetwork.json", warning);
        if (!warning.empty()) mv::Debug::LogWarning(warning);
        impressionsFile_ = mv::DataFolder::Path("adnetwork-impressions.jsonl");
    }
    warning.clear();
    revenueTable_ = AdRevenueTable::Load(warning);
    if (!warning.empty()) mv::Debug::LogWarning(warning);
}

// Unscaled time keeps loads, retries and the running ad moving while the game's time scale is
// zero.
float HouseAdNetwork::Now() const { return mv::Engine::Get().unscaledTime(); }

bool HouseAdNetwork::Online() const {
    // The driver's override first, then the file's setting, then the OS.
    if (mv::Reachability::Override()) return *mv::Reachability::Override();
    if (config_.online) return *config_.online;
    return mv::Reachability::IsReachable();
}

bool HouseAdNetwork::autoClose() const { return config_.autoClose.value_or(CurrentSetup().scripted); }

void HouseAdNetwork::Init() {
    if (initialized_) return;
    initialized_ = true;
    Raise(Event(AdEventKind::Initialized));
}

int HouseAdNetwork::AddListener(Listener listener) {
    listeners_.emplace_back(++nextListener_, std::move(listener));
    return nextListener_;
}

void HouseAdNetwork::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void HouseAdNetwork::Raise(AdEvent event) {
    // Always a frame later on the main thread, as a platform SDK's callbacks are.
    mv::MainThread::Post([event = std::move(event)] {
        // The lambda holds no pointer to this network: the engine may be gone or replaced by the
        // time it runs, so the network is looked up again.
        if (mv::Engine::Exists()) Get().Deliver(event);
    });
}

void HouseAdNetwork::Deliver(const AdEvent& event) {
    // Iterating the copy keeps the loop valid when listeners are added or removed. One removed
    // during delivery still hears this event, and one added hears only later ones.
    auto copy = listeners_;  // a listener may remove itself
    for (auto& [id, listener] : copy)
        if (listener) listener(event);
}

void HouseAdNetwork::Load(AdSlot slot) {
    SlotState& s = slots_[Index(slot)];
    if (s.loaded) {
        // A held ad stays; the caller hears that this request brought nothing.
        Raise(Failure(AdEventKind::LoadFailed, slot, "", kAlreadyLoaded));
        return;
    }
    if (s.pending) return;  // joins the pending request
    if (s.retryAt >= 0.f && Now() < s.retryAt) {
        s.wanted = true;  // joins the retry already scheduled after a failure
        return;
    }
    s.pending = true;
    s.wanted = false;
    s.retryAt = -1.f;
    s.due = Now() + config_.latency;
    ++s.requests;
}

// Touches only a held ad: a pending load goes on and still answers.
void HouseAdNetwork::Destroy(AdSlot slot) {
    SlotState& s = slots_[Index(slot)];
    if (!s.loaded) return;
    s.loaded = false;
    Raise(Availability(slot, false));
}

void HouseAdNetwork::SetFill(AdSlot slot, float fill) {
    SlotState& s = slots_[Index(slot)];
    config_.fill[Index(slot)] = std::clamp(fill, 0.f, 1.f);
    // Tests the raw argument, which agrees with the clamped value: 1.5 is stored as 1 and takes
    // this branch, -1 is stored as 0 and drops the held ad.
    if (fill > 0.f) {
        // A network that fills again answers the next retry at once; videos reload by themselves.
        if (s.retryAt >= 0.f) s.retryAt = Now();
        else if (slot == AdSlot::Rewarded && initialized_ && !s.loaded) Load(slot);
        return;
    }
    Destroy(slot);
}

void HouseAdNetwork::OnFrameStart() {
    const float now = Now();
    for (AdSlot slot : kAdSlots) {
        SlotState& s = slots_[Index(slot)];
        // Answering comes before the retry test. A failure here sets retryAt at least 2 s ahead,
        // so the same frame does not ask again.
        if (s.pending && now >= s.due) Answer(slot);
        // Rewarded videos reload by themselves; the others when someone asked meanwhile.
        const bool retry = s.wanted || slot == AdSlot::Rewarded;
        if (!s.pending && !s.loaded && retry && s.retryAt >= 0.f && now >= s.retryAt) {
            s.retryAt = -1.f;
            Load(slot);
        }
    }
    if (bannerShown_ && bannerRefreshAt_ >= 0.f && now >= bannerRefreshAt_) {
        bannerRefreshAt_ = -1.f;
        // Cleared directly, not through Destroy, so no availability event goes out. Left set, it
        // would make Load refuse the refresh.
        slots_[Index(AdSlot::Banner)].loaded = false;
        Load(AdSlot::Banner);
    }
    if (showing_) {
        showing_->elapsed += mv::Engine::Get().unscaledDeltaTime();
        // The complete flag lets this branch run once per ad. Close() empties showing_, so nothing
        // after it may use the ad.
        if (!showing_->complete && showing_->elapsed >= showing_->length) {
            showing_->complete = true;
            if (autoClose()) Close();
        }
    }
}

// Settles a pending request. With a fill of 0.3, a draw of 0.2 loads and a draw of 0.45 fails;
// being offline fails before anything is drawn.
void HouseAdNetwork::Answer(AdSlot slot) {
    SlotState& s = slots_[Index(slot)];
    s.pending = false;
    if (!Online()) return Failed(slot, "offline");
    std::uniform_real_distribution<float> draw(0.f, 1.f);
    const float fill = config_.fill[Index(slot)];
    // Fill 1 and 0 draw nothing, so changing one format's fill leaves the others' draws alone.
    if (fill <= 0.f || (fill < 1.f && draw(fillDraws_) >= fill)) return Failed(slot, "no fill");
    s.loaded = true;
    s.backoff = 0.f;
    Raise(Event(AdEventKind::Loaded, slot));
    Raise(Availability(slot, true));
    if (slot == AdSlot::Banner && bannerShown_) {
        Impression(slot, "banner");
        bannerRefreshAt_ = Now() + config_.bannerRefresh;
    }
}

void HouseAdNetwork::Failed(AdSlot slot, const std::string& error) {
    SlotState& s = slots_[Index(slot)];
    // Successive failures wait 2, 4, 8, 16, 32 and 64 s, then stay at 64. A successful load sets
    // the backoff to 0, so the next failure starts at 2 again.
    s.backoff = s.backoff <= 0.f ? kFirstRetry : std::min(s.backoff * 2.f, kLastRetry);
    // Asked again before this, the request waits for it (no endless loop offline).
    s.retryAt = Now() + s.backoff;
    Raise(Failure(AdEventKind::LoadFailed, slot, "", error));
}

void HouseAdNetwork::Show(AdSlot slot, const std::string& placement) {
    SlotState& s = slots_[Index(slot)];
    if (showing_ || !s.loaded || slot == AdSlot::Banner) {
        Raise(Failure(AdEventKind::ShowFailed, slot, placement, showing_ ? "another ad is showing" : "no ad loaded"));
        return;
    }
    s.loaded = false;
    const float length = config_.seconds[Index(slot)];
    // A 30 s interstitial can be closed after 5 s and a 3 s one after 3 s; a rewarded video
    // reaches closeAfter only at its full length.
    const float closeAfter = slot == AdSlot::Rewarded ? length : std::min(length, kSkipAfter);
    showing_ = ShowingAd{slot, placement, 0.f, length, false, closeAfter};
    Raise(Event(AdEventKind::Opened, slot, placement));
    Raise(Availability(slot, false));
    Impression(slot, placement);
    // Works because loaded was cleared above; Load would otherwise answer with a failure.
    if (slot == AdSlot::Rewarded) Load(slot);  // the next video loads behind this one
}

void HouseAdNetwork::Close() {
    if (!showing_) return;
    // Copied because the reset destroys the original, while the events below still need its slot,
    // placement and completion.
    ShowingAd ad = *showing_;
    showing_.reset();
    // A completed video pays when it closes, just before the close itself.
    if (ad.slot == AdSlot::Rewarded && ad.complete)
        Raise(Event(AdEventKind::Rewarded, ad.slot, ad.placement));
    AdEvent closed = Event(AdEventKind::Closed, ad.slot, ad.placement);
    closed.completed = ad.complete;
    Raise(std::move(closed));
}

void HouseAdNetwork::LoadBanner() {
    // Set before the load, because Answer counts a banner impression and starts the refresh timer
    // only while the banner is shown.
    bannerShown_ = true;
    SlotState& s = slots_[Index(AdSlot::Banner)];
    if (s.loaded) {
        Impression(AdSlot::Banner, "banner");
        bannerRefreshAt_ = Now() + config_.bannerRefresh;
        return;
    }
    Load(AdSlot::Banner);
}

void HouseAdNetwork::HideBanner() {
    // The slot keeps its loaded ad, so a later LoadBanner can show it at once. A load still
    // pending answers without an impression.
    bannerShown_ = false;
    bannerRefreshAt_ = -1.f;
}

// Books one displayed ad: it updates the slot's counters, then builds the record that goes to both
// the file and the listeners.
void HouseAdNetwork::Impression(AdSlot slot, const std::string& placement) {
    SlotState& s = slots_[Index(slot)];
    const double revenue = revenueTable_.Revenue(slot, config_.country, consent_);
    ++s.impressions;
    s.revenue += revenue;
    AdEvent e = Event(AdEventKind::Impression, slot, placement);
    e.impression.adNetwork = kNetworkName;
    e.impression.adUnit = AdSlotName(slot);
    e.impression.placement = placement;
    e.impression.country = config_.country;
    e.impression.instanceName = std::string(kNetworkName) + "-" + AdSlotName(slot);
    e.impression.revenue = revenue;
    // One unit is a million micro-units: revenue of 0.012 becomes 12000.
    e.revenueMicros = revenue * 1e6;
    nlohmann::json line = {{"time", Now()},
                           {"adNetwork", e.impression.adNetwork},
                           {"adUnit", e.impression.adUnit},
                           {"placement", placement},
                           {"country", config_.country},
                           {"instanceName", e.impression.instanceName},
                           {"revenue", revenue},
                           {"consent", consent_}};
    // The event carries the same text as the file line, so the two records cannot differ. It must
    // be set before the event is moved into Raise below.
    e.impression.allData = line.dump();
    // Off the main thread: the line writer appends it.
    if (!impressionsFile_.empty()) mv::LineWriter::Append(impressionsFile_, e.impression.allData);
    Raise(std::move(e));
}

}  // namespace moonvale
