#include "game/core/LoadingStartManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/AppOpenAdManager.h"
#include "game/standin/ServiceCalls.h"

namespace moonvale {

LoadingStartManager* LoadingStartManager::Instance = nullptr;

namespace {
float OutQuint(float t) { return 1.f - std::pow(1.f - t, 5.f); }
}  // namespace

void LoadingStartManager::Awake() {
    appOpenAdManager = AppOpenAdManager::Instance();
    Instance = this;
}

void LoadingStartManager::Start() {
    MevaltAdManager::Init();
    AppOpenAdPlatform::Initialize([this] { appOpenAdManager->LoadAd(); });
    mv::SceneManager::DontDestroyOnLoad(gameObject());
    loadSceneAsync = mv::SceneManager::LoadSceneAsync(1, mv::LoadSceneMode::Single);
    if (!mainSceneReady) mainSceneReady = [op = loadSceneAsync] { return op->isDone(); };
    if (group) group->SetActive(true);
    StartCoroutine(RunLoadingBar());
}

void LoadingStartManager::Update() {
    percent = std::to_string(static_cast<int>(imgLoadingFill * 100.f)) + "%";
}

// Stands in for the fill tween until the tween manager is in.
mv::Routine LoadingStartManager::RunLoadingBar() {
    float from = imgLoadingFill, elapsed = 0.f;
    while (elapsed < timeLoading) {
        co_await mv::NextFrame();
        elapsed += mv::Time::deltaTime();
        imgLoadingFill = from + (0.9f - from) * OutQuint(std::min(1.f, elapsed / timeLoading));
    }
    imgLoadingFill = 0.9f;
    StartCoroutine(Fade());
}

mv::Routine LoadingStartManager::Fade() {
    appOpenAdManager->ShowAdIfAvailable();
    co_await mv::Wait(0.5f);
    co_await mv::WaitUntil([this] { return mainSceneReady(); });
    float elapsed = 0.f, fillFrom = imgLoadingFill;
    while (elapsed < 0.2f) {
        co_await mv::NextFrame();
        elapsed += mv::Time::deltaTime();
        imgLoadingFill = fillFrom + (1.f - fillFrom) * std::min(1.f, elapsed / 0.1f);
        groupAlpha = 1.f - std::min(1.f, elapsed / 0.2f);
    }
    if (group) group->SetActive(false);
}

void LoadingStartManager::OnApplicationStateChanged(bool foreground) {
    mv::Debug::Log(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
    if (foreground) appOpenAdManager->ShowAdIfAvailable();
}

}  // namespace moonvale
