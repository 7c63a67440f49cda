/*
 * Shows and hides one overlay that persists across scene loads and is guarded by a time-out
 * routine. Show stores the caller's action and starts the routine; either Hide is called first,
 * which stops it and drops the action, or the time runs out and the action runs.
 */
#include "game/ui/WaitingCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

namespace moonvale {

void WaitingCanvas::OnAwake() {
    if (isDestroy) return;
    SetInstance(this);
    mv::SceneManager::DontDestroyOnLoad(gameObject());
    if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string& txt, std::function<void()> timeoutAction, float timeout) {
    isShow = true;
    // Otherwise the earlier call's time-out would close this newer message too soon.
    StopCoroutine(pending_);
    if (text) text->SetText(txt);
    gameObject()->SetActive(true);
    timeoutAction_ = std::move(timeoutAction);
    pending_ = StartCoroutine(TimeOut(timeout));
}

void WaitingCanvas::Hide() {
    if (destroyed() || gameObject()->destroyed()) return;
    gameObject()->SetActive(false);
    isShow = false;
    StopCoroutine(pending_);
    timeoutAction_ = nullptr;
}

mv::Routine WaitingCanvas::TimeOut(float seconds) {
    co_await mv::Wait(seconds);
    // Hiding ends this routine once it returns; the action is taken out first.
    auto action = std::move(timeoutAction_);
    Hide();
    // Runs after Hide, so an action that calls Show again is not undone by it.
    if (action) action();
}

}  // namespace moonvale
