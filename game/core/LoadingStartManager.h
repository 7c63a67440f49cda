#pragma once
// The start scene's loading screen: starts the ad services, loads the main scene,
// fills the bar to 90 % over timeLoading, then completes it once the main scene is
// in and fades out. It stays alive for the whole run.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace moonvale {

class AppOpenAdManager;

class LoadingStartManager : public mv::Component {
public:
    static LoadingStartManager* Instance;

    // Stand-ins for the canvas group, the filled image and the label.
    mv::Ref<mv::GameObject> group;
    float groupAlpha = 1.f;
    float imgLoadingFill = 0.f;
    float timeLoading = 5.f;
    std::string percent;
    std::shared_ptr<mv::AsyncOperation> loadSceneAsync;
    AppOpenAdManager* appOpenAdManager = nullptr;
    // Whether the main scene is in; by default the load's own state.
    std::function<bool()> mainSceneReady;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationStateChanged(bool foreground);

private:
    mv::Routine RunLoadingBar();
    mv::Routine Fade();
};

}  // namespace moonvale
