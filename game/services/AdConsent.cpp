/*
 * Saves the consent answer in the preferences and passes it on to registered listeners, each known
 * by the number AddListener returned.
 */
#include "game/services/AdConsent.h"

#include <map>

#include "engine/prefs/PlayerPrefs.h"

namespace moonvale {
namespace {
struct Listeners {
    std::map<int, std::function<void(bool)>> all;
    int next = 0;
};
Listeners& L() {
    static Listeners l;
    return l;
}
}  // namespace

bool AdConsent::Agreed() { return mv::PlayerPrefs::GetInt("agreeGDPR", 0) == 1; }

void AdConsent::Answer(bool agreed) {
    // Stored before the calls, so a listener that asks Agreed() already gets the new answer.
    mv::PlayerPrefs::SetInt("agreeGDPR", agreed ? 1 : 2);
    auto copy = L().all;  // a listener may remove itself
    for (auto& [id, listener] : copy) listener(agreed);
}

int AdConsent::AddListener(std::function<void(bool)> listener) {
    L().all[++L().next] = std::move(listener);
    return L().next;
}

void AdConsent::RemoveListener(int id) { L().all.erase(id); }

}  // namespace moonvale
