#pragma once
// Loads and shows the app-open ad (over the platform stand-in).
namespace moonvale {

class AppOpenAdManager {
public:
    static AppOpenAdManager* Instance();

    bool appOpenAd = false;  // an ad is loaded
    bool isShowingAd = false;
    int numberRequest = 0;
    bool isFirtShow = false;
    bool IsShowAds = true;

    void LoadAd();
    void ShowAdIfAvailable();
    // Ad callbacks.
    void OnShown();
    void OnClosed();
    void OnFailedToShow();
};

}  // namespace moonvale
