#include "game/core/GameService.h"

#include <chrono>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsPlatform.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/ZephalRemoteConfig.h"

namespace moonvale {

void GameService::Start() {
    // Placed in the start scene: asking for the instance keeps it across loads.
    Instance();
    try {
        // The answer comes on a later frame: this service may be gone by then (a second
        // copy made by a reloaded start scene is destroyed in favour of the kept one).
        mv::Ref<GameService> self(this);
        AnalyticsPlatform::CheckAndFixDependencies([self](AnalyticsPlatform::DependencyStatus status) {
            GameService* service = self.get();
            if (!service) return;
            if (status == AnalyticsPlatform::DependencyStatus::Available) {
                service->firebaseReady = VerifyFirebase::Done;
            } else {
                service->firebaseReady = VerifyFirebase::Error;
                mv::Debug::LogError("firebase Ready  Error");
            }
        });
    } catch (const std::exception& e) {
        firebaseReady = VerifyFirebase::Error;
        mv::Debug::LogError(std::string("firebase Ready Error: ") + e.what());
    }
    StartCoroutine(WaitForPlatform());
}

mv::Routine GameService::WaitForPlatform() {
    while (firebaseReady == VerifyFirebase::Verifying) co_await mv::NextFrame();
    if (firebaseReady == VerifyFirebase::Done) InitializeServices();
}

void GameService::InitializeServices() {
    try {
        FirebaseInitialized = true;
        ZephalRemoteConfig::RemoteConfigFirebaseInit();
        ZephalRemoteConfig::FetchData();
        AnalyticsPlatform::SetAnalyticsCollectionEnabled(true);
        std::time_t now = std::chrono::system_clock::to_time_t(mv::Clock::Now());
        std::tm local{};
        localtime_r(&now, &local);
        Analytics::SetUserProperty("day_of_year", std::to_string(local.tm_yday + 1));
        Analytics::SetUserProperty("version", "20000");
        AnalyticsPlatform::SetSessionTimeoutMinutes(30);
        AnalyticsRevenueAds::Init();
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("Init Firebase Error: ") + e.what());
        FirebaseInitialized = false;
        IsLoadRemoteConfigSucces = true;
    }
}

}  // namespace moonvale
