/*
 * Drives the loading screen with tweens that write fill_ and alpha_, which the widgets mirror when
 * they are present. Awake must run before Start, because callbacks registered in Start use the ad
 * manager pointer it sets. When the first tween completes it starts the Fade coroutine, which
 * waits for mainSceneReady before filling the rest of the bar.
 */
#include "game/core/LoadingStartManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AppOpenAdManager.h"
#include "game/services/AppOpenAdPlatform.h"
#include "game/services/MevaltAdManager.h"

namespace moonvale {

LoadingStartManager* LoadingStartManager::Instance = nullptr;

void LoadingStartManager::Awake() {
    appOpenAdManager = AppOpenAdManager::Instance();
    Instance = this;
}

void LoadingStartManager::Start() {
    appStateListener_ = AppOpenAdPlatform::AddStateListener([this](bool foreground) { OnApplicationStateChanged(foreground); });
    MevaltAdManager::Init();
    AppOpenAdPlatform::Initialize([this] { appOpenAdManager->LoadAd(); });
    // Keeps this object, with its tweens and coroutine, alive when the Single load below replaces
    // the start scene.
    mv::SceneManager::DontDestroyOnLoad(gameObject());
    loadSceneAsync = mv::SceneManager::LoadSceneAsync(1, mv::LoadSceneMode::Single);
    // A predicate set earlier is kept. The default holds its own shared pointer to the operation,
    // so it doesn't depend on the member staying set.
    if (!mainSceneReady) mainSceneReady = [op = loadSceneAsync] { return op->isDone(); };
    if (group) group->gameObject()->SetActive(true);
    mv::Tweens::To<float>(this, [this] { return fill_; }, [this](float f) { SetFill(f); }, 0.9f, timeLoading)
        .SetEase(mv::Ease::OutQuint)
        .OnComplete([this] { StartCoroutine(Fade()); });
}

void LoadingStartManager::Update() {
    // The cast truncates, so a fill of 0.899 shows 89%.
    label_ = std::to_string(static_cast<int>(fill_ * 100.f)) + "%";
    if (percent) percent->SetText(label_);
}

void LoadingStartManager::OnDestroy() {
    // The listener captures this, so it must be removed before the object is gone.
    AppOpenAdPlatform::RemoveStateListener(appStateListener_);
    if (Instance == this) Instance = nullptr;
}

void LoadingStartManager::SetFill(float f) {
    fill_ = f;
    if (imgLoading) imgLoading->fillAmount = f;
}

void LoadingStartManager::SetAlpha(float a) {
    alpha_ = a;
    if (group) group->alpha = a;
}

mv::Routine LoadingStartManager::Fade() {
    appOpenAdManager->ShowAdIfAvailable();
    co_await mv::Wait(0.5f);
    // The bar rests at 90 % here for as long as the main scene takes.
    co_await mv::WaitUntil([this] { return mainSceneReady(); });
    // Both tweens start together: the bar is full after 0.1 s, halfway through the fade.
    mv::Tweens::To<float>(this, [this] { return fill_; }, [this](float f) { SetFill(f); }, 1.f, 0.1f);
    mv::Tweens::To<float>(this, [this] { return alpha_; }, [this](float a) { SetAlpha(a); }, 0.f, 0.2f)
        .OnComplete([this] {
            if (group) group->gameObject()->SetActive(false);
        });
}

void LoadingStartManager::OnApplicationStateChanged(bool foreground) {
    mv::Debug::Log(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
    if (foreground) appOpenAdManager->ShowAdIfAvailable();
}

}  // namespace moonvale
