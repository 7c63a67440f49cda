/*
 * Every ad request becomes calls on one mediation adapter, with the request's callbacks kept in
 * this object until the adapter's side uses them. ShowAdsReward picks a rewarded video or a backup
 * interstitial, stores the reward callback and goes through ShowAd, which asks
 * IsInterstitialLoaded before showing. The callbacks are shared state: a new registration replaces
 * those of the request before it. Init has to run before ads can be shown, since it finds the
 * adapter; until then the queries answer that nothing is ready.
 */
#include "game/services/AdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Reachability.h"
#include "game/core/AppOpenAdManager.h"
#include "game/services/Analytics.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/IMediationManager.h"
#include "game/services/MevaltAdManager.h"

namespace moonvale {

AdManager* AdManager::instance_ = nullptr;

AdManager* AdManager::Instance() {
    // The pointer is set by Awake, not here. Null comes back when the prefab is missing or carries
    // no AdManager.
    if (instance_) return instance_;
    auto prefab = mv::Resources::Load("AdManager");
    if (!prefab) return nullptr;
    mv::GameObject* go = mv::Instantiate(prefab);
    return go ? go->GetComponent<AdManager>() : nullptr;
}

void AdManager::Awake() {
    // A second copy, for instance from a scene that contains its own, destroys itself and leaves
    // the first one in charge.
    if (instance_ && instance_ != this) {
        mv::Destroy(gameObject());
        return;
    }
    instance_ = this;
    mv::SceneManager::DontDestroyOnLoad(gameObject());
}

void AdManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live manager, hence the
    // comparison.
    if (instance_ == this) instance_ = nullptr;
}

void AdManager::Init() {
    // The start scene runs its launch sequence on every load: the ads start once.
    if (initialized_) return;
    initialized_ = true;
    // Takes the first direct child that carries an adapter and passes over children without one.
    // Deeper descendants are not searched.
    for (mv::Transform* child : transform().children())
        if (auto* m = child->gameObject()->GetComponent<IMediationManager>()) {
            Mediation = m;
            break;
        }
    if (Mediation) Mediation->Init();
    else mv::Debug::LogError("AdManager: no mediation adapter on its first child");
}

AdManager::Callback AdManager::TakeReward() {
    Callback reward = std::move(onGetReward);
    // A moved-from std::function is in an unspecified state, so the member is emptied explicitly.
    // A second call then gets an empty callback and the reward cannot be paid twice.
    onGetReward = nullptr;
    return reward;
}

// Asking has a side effect: without a video it requests an interstitial, the format ShowAdsReward
// falls back on.
bool AdManager::IsReady() {
    if (!Mediation) return false;
    bool ready = Mediation->IsLoadRewardedAd();
    if (!ready) Mediation->LoadInterstitial();
    return ready;
}

// Also more than a query: a format that is not loaded gets a load request, so a later attempt may
// succeed.
bool AdManager::IsInterstitialLoaded(AdEnums::ShowType type) {
    if (!Mediation) return false;
    switch (type) {
        case AdEnums::ShowType::VIDEO_REWARD:
            if (Mediation->IsLoadRewardedAd()) return true;
            Mediation->LoadRewardedAd();
            return false;
        case AdEnums::ShowType::INTERSTITIAL:
            if (Mediation->IsLoadInterstitial()) return true;
            Mediation->LoadInterstitial();
            return false;
        case AdEnums::ShowType::NO_AD:
            // With no ad to show, the close callback runs at once, so a caller waiting for the
            // close carries on. ShowAd reaches this through its own check and adds nothing for
            // NO_AD.
            if (onClosed) onClosed();
            return true;
        default: return false;
    }
}

bool AdManager::ShowAd(const std::string& placement, AdEnums::ShowType type) {
    if (!IsInterstitialLoaded(type)) {
        if (type == AdEnums::ShowType::INTERSTITIAL) Analytics::LogEventByName("Monetize_no_interstitial");
        return false;
    }
    switch (type) {
        case AdEnums::ShowType::VIDEO_REWARD:
            Mediation->ShowRewardedAd(placement);
            // The flag is cleared only after an ad was really requested; a failed check returns
            // earlier and leaves it alone.
            AppOpenAdManager::Instance()->IsShowAds = false;
            return true;
        case AdEnums::ShowType::INTERSTITIAL:
            Mediation->ShowInterstitial(placement);
            AppOpenAdManager::Instance()->IsShowAds = false;
            return true;
        case AdEnums::ShowType::NO_AD: return true;
        default: return false;
    }
}

bool AdManager::ShowAd(const std::string& placement, AdEnums::ShowType type, Callback onOpened, Callback onClosedCb,
                       Callback onLeaving, Callback onReward) {
    // Registration comes first because the NO_AD path calls onClosed inside ShowAd. The callbacks
    // stay registered even when ShowAd returns false.
    RegisterInterstitialListener(std::move(onOpened), std::move(onClosedCb), std::move(onLeaving), std::move(onReward));
    return ShowAd(placement, type);
}

void AdManager::RegisterInterstitialListener(Callback onOpened, Callback onClosedCb, Callback onLeaving,
                                             Callback onReward) {
    onOpening = std::move(onOpened);
    onClosed = std::move(onClosedCb);
    onLeavingApplication = std::move(onLeaving);
    onGetReward = std::move(onReward);
}

// The status tells what was chosen, and the reward itself comes later through onGetReward. For
// example, online with no video but a loaded interstitial, it logs Monetize_no_reward and returns
// ShowInterstitialReward. isAutoLog silences only the events logged through the local helper.
RewardAdStatus AdManager::ShowAdsReward(Callback onRewarded, const std::string& placement, bool isAutoLog) {
    auto log = [isAutoLog](const char* name) {
        if (isAutoLog) Analytics::LogEventByName(name);
    };
    if (!HouseAdNetwork::Get().Online()) {
        log("Monetize_reward_no_internet");
        log("Monetize_interstitial_no_internet");
        return RewardAdStatus::NoInternet;
    }
    RewardAdStatus status;
    AdEnums::ShowType type;
    Callback reward;
    if (IsReady()) {
        // Captured by value, because the callback outlives this call. The watch event is logged
        // when the reward is paid, so an abandoned video leaves none, and the interstitial branch
        // does not log it.
        reward = [placement, onRewarded] {
            Analytics::LogEventWatchVideo(placement);
            if (onRewarded) onRewarded();
        };
        type = AdEnums::ShowType::VIDEO_REWARD;
        status = RewardAdStatus::ShowVideoReward;
    } else {
        log("Monetize_no_reward");
        // IsReady also answers false when there is no adapter, so the pointer is tested again
        // before use.
        if (!Mediation || !Mediation->IsLoadInterstitial()) {
            log("Monetize_no_interstitial");
            log("Monetize_no_reward_no_interstitial");
            return RewardAdStatus::NoVideoNoInterstitialReward;
        }
        Mediation->SetInterBackup();
        reward = [onRewarded] {
            if (onRewarded) onRewarded();
        };
        type = AdEnums::ShowType::INTERSTITIAL;
        status = RewardAdStatus::ShowInterstitialReward;
    }
    // Callbacks left from an earlier request would otherwise fire for this ad.
    onOpening = nullptr;
    onClosed = nullptr;
    onLeavingApplication = nullptr;
    onGetReward = std::move(reward);
    ShowAd(placement, type);
    return status;
}

bool AdManager::ShowBanner() {
    if (!Mediation) return false;
    // A standard exception from the adapter is logged and turned into a plain false, so a failing
    // banner does not interrupt the caller.
    try {
        return Mediation->ShowBanner();
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("AdManager: banner: ") + e.what());
        return false;
    }
}

bool AdManager::HideBanner() {
    if (Mediation) Mediation->HideBanner();
    return true;
}

}  // namespace moonvale
