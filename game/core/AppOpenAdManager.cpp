#include "game/core/AppOpenAdManager.h"

#include "engine/core/Debug.h"
#include "game/standin/ServiceCalls.h"

namespace moonvale {

AppOpenAdManager* AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return &instance;
}

void AppOpenAdManager::LoadAd() {
    // At most three attempts in a row.
    while (numberRequest <= 2) {
        appOpenAd = false;
        mv::Debug::Log("Loading the app open ad.");
        if (AppOpenAdPlatform::Load()) {
            mv::Debug::Log("App open ad loaded with response : stand-in");
            appOpenAd = true;
            return;
        }
        mv::Debug::LogError("app open ad failed to load an ad with error : no fill");
        ++numberRequest;
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (isShowingAd) return;
    if (!appOpenAd) {
        numberRequest = 0;
        LoadAd();
        return;
    }
    isFirtShow = true;
    AppOpenAdPlatform::Show();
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

}  // namespace moonvale
