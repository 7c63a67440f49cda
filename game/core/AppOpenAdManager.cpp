/*
 * Keeps an app-open ad loaded ahead of time and shows it on request. Platform events come back
 * through OnEvent, whose handlers update the flags that loading and showing consult. A failed load
 * tries again, while a close or a failed show starts the next load with a fresh attempt count. A
 * show request with no ad ready only starts a load, so that call displays nothing.
 */
#include "game/core/AppOpenAdManager.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdPlatform.h"
#include "game/services/HouseAdNetwork.h"

namespace moonvale {

AppOpenAdManager* AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return &instance;
}

void AppOpenAdManager::Listen() {
    // Runs before each load and show, so the listener is registered once, ahead of the events it
    // must receive.
    if (listening_) return;
    listening_ = true;
    AppOpenAdPlatform::SetListener([this](const AdEvent& e) { OnEvent(e); });
}

void AppOpenAdManager::OnEvent(const AdEvent& e) {
    switch (e.kind) {
        case AdEventKind::Loaded: return OnLoaded();
        case AdEventKind::LoadFailed: return OnFailedToLoad(e.error.c_str());
        case AdEventKind::Opened: return OnShown();
        case AdEventKind::Closed: return OnClosed();
        case AdEventKind::ShowFailed: return OnFailedToShow();
        case AdEventKind::Impression:
            mv::Debug::Log("Recorded ad impression");
            return OnPaid(e.revenueMicros);
        default: return;
    }
}

void AppOpenAdManager::LoadAd() {
    // At most three attempts in a row; each answers later, on the main thread.
    if (numberRequest > 2) return;
    Listen();
    // The previous ad goes in the platform too, or the platform refuses the new load.
    appOpenAd = false;
    AppOpenAdPlatform::Destroy();
    mv::Debug::Log("Loading the app open ad.");
    AppOpenAdPlatform::Load();
}

void AppOpenAdManager::OnLoaded() {
    mv::Debug::Log("App open ad loaded with response : HouseAds");
    appOpenAd = true;
}

void AppOpenAdManager::OnFailedToLoad(const char* error) {
    mv::Debug::LogError(std::string("app open ad failed to load an ad with error : ") + error);
    // Counts failures since the last reset; a successful load does not clear it. At 3, LoadAd
    // returns at once and retries stop until a show request, a close or a failed show sets it to
    // 0.
    ++numberRequest;
    LoadAd();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (isShowingAd) return;
    // Never over another full-screen ad (a video still on screen when the app returns).
    if (AppOpenAdPlatform::AnyAdShowing()) return;
    if (!appOpenAd) {
        numberRequest = 0;
        LoadAd();
        return;
    }
    Listen();
    isFirtShow = true;
    // This show uses up the loaded ad; only OnLoaded sets the flag again.
    appOpenAd = false;
    AppOpenAdPlatform::Show("app_open");
}

void AppOpenAdManager::OnShown() {
    mv::Debug::Log("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::OnClosed() {
    mv::Debug::Log("Closed app open ad");
    appOpenAd = false;
    isShowingAd = false;
    numberRequest = 0;
    LoadAd();
}

void AppOpenAdManager::OnFailedToShow() {
    mv::Debug::LogError("app open ad failed to show");
    appOpenAd = false;
    numberRequest = 0;
    LoadAd();
}

void AppOpenAdManager::OnPaid(double micros) {
    char text[96];
    std::snprintf(text, sizeof text, "Received paid event. (currency: USD, value: %.0f", micros);
    mv::Debug::Log(text);
    // Micros are millionths of a dollar: 2500 is sent as 0.0025.
    AnalyticsRevenueAds::SendRevAOAToAdjust(micros / 1000000.0);
}

}  // namespace moonvale
