/*
 * Keeps a list of pause holders, each known by its address. The first hold stops time and the
 * role-action countdown, and the last release starts them again. The addresses are only compared,
 * never followed.
 */
#include "game/core/GamePause.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "game/roles/ActionManager.h"

namespace moonvale {
namespace {

struct State {
    std::vector<const void*> holders;
    ActionManager* action = nullptr;  // the controller whose countdown was stopped
    bool countdownWas = false;
};
State& S() {
    static State s;
    return s;
}

void StopTime() {
    mv::Time::SetTimeScale(0.f);
    S().action = ActionManager::manager;
    // The old value is kept so that a countdown already stopped before the pause stays stopped
    // after it.
    S().countdownWas = S().action && S().action->countdown;
    if (S().action) S().action->countdown = false;
}

void StartTime() {
    mv::Time::SetTimeScale(1.f);
    // Only the controller that was stopped, if it is still there, gets its countdown back.
    if (S().action && S().action == ActionManager::manager) S().action->countdown = S().countdownWas;
    S().action = nullptr;
}

}  // namespace

void GamePause::Hold(const void* owner) {
    auto& h = S().holders;
    // Holds are not counted: a repeated Hold by one owner is ended by a single Release.
    if (std::find(h.begin(), h.end(), owner) != h.end()) return;
    h.push_back(owner);
    if (h.size() == 1) StopTime();
    else mv::Time::SetTimeScale(0.f);
}

void GamePause::Release(const void* owner) {
    auto& h = S().holders;
    auto it = std::find(h.begin(), h.end(), owner);
    // Releasing without a hold changes nothing, so it cannot restart time.
    if (it == h.end()) return;
    h.erase(it);
    if (h.empty()) StartTime();
}

bool GamePause::Held() { return !S().holders.empty(); }

bool GamePause::HeldBy(const void* owner) {
    auto& h = S().holders;
    return std::find(h.begin(), h.end(), owner) != h.end();
}

void GamePause::Clear() { S() = State{}; }

}  // namespace moonvale
