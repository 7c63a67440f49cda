#pragma once
// The ad network the game runs on: a local network of house ads with the shape
// of a mediation SDK. Loads answer after `latency` unscaled seconds, loaded or
// failed (offline, no fill); fill is drawn from the network's own generator, so
// the game's random draws stay as they were. Rewarded videos reload by
// themselves; failed loads are retried after 2 s, doubling up to 64 s, and a
// request while one is pending joins it. Every event reaches listeners through
// MainThread::Post, whatever thread raised it. Each displayed ad yields an
// impression record, also appended off the main thread to
// adnetwork-impressions.jsonl in the data folder.
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/services/AdNetworkConfig.h"
#include "game/services/ImpressionData.h"

namespace moonvale {

enum class AdEventKind {
    Initialized,
    Loaded,
    LoadFailed,
    Opened,
    Rewarded,  // the video ran to its end; sent when it closes
    Closed,
    ShowFailed,
    Impression,
    AvailabilityChanged,
};

struct AdEvent {
    AdEventKind kind = AdEventKind::Initialized;
    AdSlot slot = AdSlot::Rewarded;
    std::string placement;
    std::string error;      // LoadFailed, ShowFailed
    bool available = false;  // AvailabilityChanged
    bool completed = false;  // Closed: the ad ran to its end
    ImpressionRecord impression;
    double revenueMicros = 0;  // Impression of an app-open ad: what it paid, in micro-units
};

// The full-screen ad on screen, as the card shows it.
struct ShowingAd {
    AdSlot slot = AdSlot::Interstitial;
    std::string placement;
    float elapsed = 0.f;  // unscaled seconds on screen
    float length = 0.f;   // seconds until complete
    bool complete = false;
    float closeAfter = 0.f;  // seconds until the card offers its close button
    bool closable() const { return complete || elapsed >= closeAfter; }
};

class HouseAdNetwork : public mv::EngineModule {
public:
    using Listener = std::function<void(const AdEvent&)>;

    // How the network draws and closes; set before the first use. Its files live
    // in the data folder (none without one).
    struct Setup {
        uint64_t seed = 0;
        bool scripted = false;  // a --script run: completed ads close themselves by default
    };
    static void Configure(const Setup& setup);
    static HouseAdNetwork& Get();
    // Different for every network made in this process (one per engine).
    int id() const { return id_; }

    HouseAdNetwork();
    int order() const override { return -50; }
    void OnFrameStart() override;

    // The SDK's operations.
    void Init();  // once; raises Initialized
    bool initialized() const { return initialized_; }
    int AddListener(Listener listener);
    void RemoveListener(int id);
    // Requests an ad. While one is held the request is refused with LoadFailed
    // ("an ad is already loaded"): release it first to load a new one.
    void Load(AdSlot slot);
    // Releases the ad held for slot (the SDK's destroy), so the next load fetches anew.
    void Destroy(AdSlot slot);
    bool IsAvailable(AdSlot slot) const { return slots_[Index(slot)].loaded; }
    // Shows a loaded full-screen ad (ShowFailed when there is none, or one is up).
    void Show(AdSlot slot, const std::string& placement);
    // Closes the ad on screen (the card's close or skip button).
    void Close();
    void LoadBanner();
    void HideBanner();
    bool bannerShown() const { return bannerShown_; }
    void SetConsent(bool consent) { consent_ = consent; }

    // What the card needs.
    const std::optional<ShowingAd>& showing() const { return showing_; }
    bool autoClose() const;

    // Settings (the driver's "ads" commands).
    const AdNetworkConfig& config() const { return config_; }
    // Fill 0 drops an ad already held.
    void SetFill(AdSlot slot, float fill);
    void SetLatency(float seconds) { config_.latency = seconds < 0.f ? 0.f : seconds; }
    void SetAutoClose(std::optional<bool> on) { config_.autoClose = on; }
    bool Online() const;

    // Counters for the dump, by slot.
    int requests(AdSlot slot) const { return slots_[Index(slot)].requests; }
    int impressions(AdSlot slot) const { return slots_[Index(slot)].impressions; }
    double revenue(AdSlot slot) const { return slots_[Index(slot)].revenue; }
    // The delay before the next retry after a failure (0 after a load).
    float backoff(AdSlot slot) const { return slots_[Index(slot)].backoff; }

    // Raises an event to the listeners on the main thread (safe from any thread).
    void Raise(AdEvent event);

    static constexpr float kFirstRetry = 2.f, kLastRetry = 64.f;
    // An interstitial or app-open ad offers its close after this long at most,
    // however long it runs (a video has its skip button from the start).
    static constexpr float kSkipAfter = 5.f;

private:
    struct SlotState {
        bool loaded = false;
        bool pending = false;
        bool wanted = false;    // a request is waiting for the retry
        float due = 0.f;        // unscaled time the pending load answers at
        float retryAt = -1.f;   // unscaled time of a scheduled retry (-1: none)
        float backoff = 0.f;
        int requests = 0, impressions = 0;
        double revenue = 0.;
    };
    void Answer(AdSlot slot);
    void Failed(AdSlot slot, const std::string& error);
    void Impression(AdSlot slot, const std::string& placement);
    void Deliver(const AdEvent& event);
    float Now() const;

    AdNetworkConfig config_;
    AdRevenueTable revenueTable_;
    std::array<SlotState, kAdSlotCount> slots_{};
    std::mt19937_64 fillDraws_;
    std::optional<ShowingAd> showing_;
    bool initialized_ = false, bannerShown_ = false, consent_ = false;
    float bannerRefreshAt_ = -1.f;
    int id_ = 0;
    int nextListener_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;

    std::string impressionsFile_;
};

}  // namespace moonvale
