#include "game/services/MediationController.h"

#include "engine/core/Debug.h"
#include "engine/platform/AppEvents.h"
#include "game/services/AdConsent.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/MevaltAdManager.h"

namespace moonvale {
namespace {
HouseAdNetwork& Network() { return HouseAdNetwork::Get(); }
void Log(const std::string& text) { mv::Debug::Log("Ads: " + text); }
}  // namespace

void MediationController::OnEnable() {
    if (listener_) return;
    listener_ = Network().AddListener([this](const AdEvent& e) { OnNetworkEvent(e); });
    appListener_ = mv::AppEvents::AddListener([](mv::AppEvent e) {
        if (e == mv::AppEvent::Pause || e == mv::AppEvent::Resume)
            Log(std::string("application ") + (e == mv::AppEvent::Pause ? "paused" : "resumed"));
    });
    // The player's answer reaches the network at once, not at the next start.
    consentListener_ = AdConsent::AddListener([](bool agreed) {
        if (mv::Engine::Exists()) Network().SetConsent(agreed);
    });
}

void MediationController::OnDisable() {
    if (!listener_) return;
    if (mv::Engine::Exists()) Network().RemoveListener(listener_);
    mv::AppEvents::RemoveListener(appListener_);
    AdConsent::RemoveListener(consentListener_);
    listener_ = appListener_ = consentListener_ = 0;
}

void MediationController::Init() {
    Network().SetConsent(AdConsent::Agreed());
    Network().Init();
}

void MediationController::OnNetworkEvent(const AdEvent& e) {
    // The app-open ad has its own manager and reporting.
    if (e.slot == AdSlot::AppOpen && e.kind != AdEventKind::Initialized) return;
    switch (e.kind) {
        case AdEventKind::Initialized: return SdkInitializationCompletedEvent();
        case AdEventKind::Impression: return ImpressionSuccessEvent(e.impression);
        // Pays only when it arrives before Closed, because Closed takes the waiting reward away.
        case AdEventKind::Rewarded: return RewardedVideoAdRewardedEvent(e.placement);
        case AdEventKind::Closed:
            if (e.slot == AdSlot::Interstitial) return InterstitialAdClosedEvent();
            // A video closed before its end pays nothing, now or with a later event.
            if (e.slot == AdSlot::Rewarded)
                if (auto* m = AdManager::Instance()) m->TakeReward();
            return Log(std::string(AdSlotName(e.slot)) + " closed");
        case AdEventKind::LoadFailed:
            if (e.slot == AdSlot::Interstitial) return InterstitialAdLoadFailedEvent(e.error);
            if (e.slot == AdSlot::Banner) return BannerAdLoadFailedEvent(e.error);
            return Log(std::string(AdSlotName(e.slot)) + " load failed: " + e.error);
        case AdEventKind::ShowFailed:
            if (e.slot == AdSlot::Interstitial) return InterstitialAdShowFailedEvent(e.error);
            if (e.slot == AdSlot::Rewarded)
                if (auto* m = AdManager::Instance()) m->TakeReward();
            return Log(std::string(AdSlotName(e.slot)) + " show failed: " + e.error);
        default: return Log(std::string(AdSlotName(e.slot)) + " event");
    }
}

void MediationController::SdkInitializationCompletedEvent() {
    Log("initialised");
    ShowBanner();
    LoadInterstitial();
    LoadRewardedAd();
}

void MediationController::ImpressionSuccessEvent(const ImpressionRecord& record) {
    Log("impression " + record.allData);
    // A record that names no ad network is logged but goes to neither revenue report.
    if (record.adNetwork.empty()) return;
    AnalyticsRevenueAds::SendEventRealtime(record);
    AnalyticsRevenueAds::SendRevToAdjust(record);
}

void MediationController::RewardedVideoAdRewardedEvent(const std::string& placement) {
    Log("rewarded " + placement);
    isCompeleteAds = true;
    // Counts the event itself, even when no callback is waiting in AdManager.
    ++rewards_;
    if (auto* m = AdManager::Instance())
        if (auto reward = m->TakeReward()) reward();
}

void MediationController::InterstitialAdClosedEvent() {
    Log("interstitial closed");
    if (isInterBackup) {
        // Cleared before the reward runs: a callback that asks for another backup sets the flag
        // again, and clearing it afterwards would lose that request.
        isInterBackup = false;
        ++rewards_;
        if (auto* m = AdManager::Instance())
            if (auto reward = m->TakeReward()) reward();
    }
    LoadInterstitial();
}

void MediationController::InterstitialAdLoadFailedEvent(const std::string& error) {
    Log("interstitial load failed: " + error);
    // The network waits out its back-off first; a request refused over a held ad needs none.
    if (!IsLoadInterstitial()) LoadInterstitial();
}

void MediationController::InterstitialAdShowFailedEvent(const std::string& error) {
    Log("interstitial show failed: " + error);
    // A backup that never showed must not make the next plain interstitial pay.
    isInterBackup = false;
    if (auto* m = AdManager::Instance()) m->TakeReward();
}

void MediationController::BannerAdLoadFailedEvent(const std::string& error) {
    Log("banner load failed: " + error);
    Network().LoadBanner();
}

bool MediationController::IsLoadInterstitial() { return Network().IsAvailable(AdSlot::Interstitial); }
void MediationController::LoadInterstitial() { Network().Load(AdSlot::Interstitial); }
void MediationController::ShowInterstitial(const std::string& placement) { Network().Show(AdSlot::Interstitial, placement); }
bool MediationController::IsLoadRewardedAd() { return Network().IsAvailable(AdSlot::Rewarded); }
// Rewarded videos reload by themselves; asking starts one only when none is on its way.
void MediationController::LoadRewardedAd() { Network().Load(AdSlot::Rewarded); }
void MediationController::ShowRewardedAd(const std::string& placement) { Network().Show(AdSlot::Rewarded, placement); }
void MediationController::HideBanner() { Network().HideBanner(); }
// The result says that a banner was asked for, not that one is on screen.
bool MediationController::ShowBanner() {
    Network().LoadBanner();
    return true;
}
// Applies to the next interstitial to end: the flag stays set until one closes, which pays the
// reward, or fails to show, which drops it.
void MediationController::SetInterBackup() { isInterBackup = true; }

}  // namespace moonvale
