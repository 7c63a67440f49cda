#pragma once
// The app-open ad platform the game runs on: the house-ad network's app-open
// slot behind the operations of an app-open ad SDK (start-up, load, show, the
// ad's events) and the application-state notifications such an SDK passes on.
// The slot needs no start of its own, so the start-up completes at once; loads
// and shows answer later, on the main thread, as the network's events do.
#include <functional>
#include <string>

namespace moonvale {

struct AdEvent;

class AppOpenAdPlatform {
public:
    using EventListener = std::function<void(const AdEvent&)>;
    using StateListener = std::function<void(bool foreground)>;

    // Starts the platform; done runs once it is up.
    static void Initialize(const std::function<void()>& done);
    static bool Initialized();

    // The one receiver of the app-open slot's events (loaded, load failed,
    // opened, closed, show failed, impression); it follows the running network.
    static void SetListener(EventListener listener);

    // Requests an ad (a request while one is pending joins it).
    static void Load();
    // Releases the loaded ad (the SDK's destroy); the next load fetches a new one.
    static void Destroy();
    static bool IsLoaded();
    // Whether any full-screen ad (of any format) is on screen.
    static bool AnyAdShowing();
    // Shows the loaded ad for placement (show failed without one).
    static void Show(const std::string& placement);

    // The application moving to the foreground (true) or the background (false).
    static int AddStateListener(StateListener listener);
    static void RemoveStateListener(int id);
};

}  // namespace moonvale
