#pragma once
// Loads and shows the app-open ad through the app-open ad platform: loads
// answer asynchronously, and the ad's events arrive on the main thread.
namespace moonvale {

struct AdEvent;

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
    void OnLoaded();
    void OnFailedToLoad(const char* error);
    void OnShown();
    void OnClosed();
    void OnFailedToShow();
    void OnPaid(double micros);

private:
    void Listen();
    void OnEvent(const AdEvent& e);
    bool listening_ = false;  // the platform passes the ad's events to this manager
};

}  // namespace moonvale
