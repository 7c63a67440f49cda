/*
 * Keeps the listeners and the pause flag in one hub, created on first use. Raise updates the flag
 * before calling anyone, so paused() already gives the new state inside a listener. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "engine/platform/AppEvents.h"

#include <algorithm>
#include <utility>

namespace mv {
namespace {
struct Entry {
    int id;
    AppEvents::Listener fn;
};
struct Hub {
    std::vector<Entry> listeners;
    int nextId = 1;
    bool paused = false;
};
Hub& H() {
    static Hub h;
    return h;
}
}  // namespace

int AppEvents::AddListener(Listener listener) {
    int id = H().nextId++;
    H().listeners.push_back({id, std::move(listener)});
    return id;
}

void AppEvents::RemoveListener(int id) {
    auto& l = H().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Entry& e) { return e.id == id; }), l.end());
}

void AppEvents::Raise(AppEvent event) {
    if (event == AppEvent::Pause) H().paused = true;
    if (event == AppEvent::Resume) H().paused = false;
    // Copy: a listener may add or remove listeners while being called.
    std::vector<Entry> snapshot = H().listeners;
    // A listener removed during this loop is still called for this event; one added waits for the
    // next.
    for (auto& e : snapshot) e.fn(event);
}

bool AppEvents::paused() { return H().paused; }

void AppEvents::Clear() {
    // nextId keeps counting, so an id from before Clear cannot remove a newer listener.
    H().listeners.clear();
    H().paused = false;
}

}  // namespace mv
