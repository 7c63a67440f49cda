/*
 * Puts the app-open slot of the house-ad network behind static calls. Operations that need the
 * network go through Attached(), which hooks one forwarding listener into the network now running,
 * and the shared state remembers that network by its id.
 */
#include "game/services/AppOpenAdPlatform.h"

#include "engine/platform/AppEvents.h"
#include "game/services/HouseAdNetwork.h"

namespace moonvale {
namespace {
struct PlatformState {
    AppOpenAdPlatform::EventListener listener;
    int network = 0;     // the network (by its id) the listener is attached to
    // Network ids start at 1, so 0 matches none.
    int initialized = 0;  // the network the platform was started on
};
PlatformState& State() {
    static PlatformState state;
    return state;
}

// Attaches the listener to the running network once (a new engine brings a new one).
HouseAdNetwork& Attached() {
    HouseAdNetwork& net = HouseAdNetwork::Get();
    PlatformState& s = State();
    if (s.network != net.id()) {
        s.network = net.id();
        // The stored listener is looked up at delivery, so SetListener can replace it without
        // registering again.
        net.AddListener([](const AdEvent& e) {
            if (e.slot == AdSlot::AppOpen && e.kind != AdEventKind::Initialized && State().listener)
                State().listener(e);
        });
    }
    return net;
}
}  // namespace

void AppOpenAdPlatform::Initialize(const std::function<void()>& done) {
    State().initialized = Attached().id();
    if (done) done();
}

bool AppOpenAdPlatform::Initialized() {
    // Exists() is tested first because Get() goes through the engine. A new engine's network has
    // another id, so this turns false until Initialize runs again.
    return mv::Engine::Exists() && State().initialized == HouseAdNetwork::Get().id();
}

void AppOpenAdPlatform::SetListener(EventListener listener) {
    State().listener = std::move(listener);
    if (mv::Engine::Exists()) Attached();
}

void AppOpenAdPlatform::Load() { Attached().Load(AdSlot::AppOpen); }

void AppOpenAdPlatform::Destroy() { Attached().Destroy(AdSlot::AppOpen); }

bool AppOpenAdPlatform::IsLoaded() { return Attached().IsAvailable(AdSlot::AppOpen); }

bool AppOpenAdPlatform::AnyAdShowing() { return Attached().showing().has_value(); }

void AppOpenAdPlatform::Show(const std::string& placement) { Attached().Show(AdSlot::AppOpen, placement); }

int AppOpenAdPlatform::AddStateListener(StateListener listener) {
    return mv::AppEvents::AddListener([listener = std::move(listener)](mv::AppEvent e) {
        // Other application events are dropped here.
        if (e == mv::AppEvent::Foreground || e == mv::AppEvent::Background) listener(e == mv::AppEvent::Foreground);
    });
}

void AppOpenAdPlatform::RemoveStateListener(int id) { mv::AppEvents::RemoveListener(id); }

}  // namespace moonvale
