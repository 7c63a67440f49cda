#pragma once
// The start scene's loading screen: starts the ad services, loads the main scene,
// fills the bar to 90 % over timeLoading, then completes it once the main scene is
// in and fades out. It stays alive for the whole run and shows an app-open ad
// whenever the application returns to the foreground.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace mv {
class CanvasGroup;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class AppOpenAdManager;

class LoadingStartManager : public mv::Component {
public:
    static LoadingStartManager* Instance;

    mv::Ref<mv::CanvasGroup> group;   // shown, then faded out
    mv::Ref<mv::Image> imgLoading;    // its fill amount is the progress
    float timeLoading = 5.f;
    mv::Ref<mv::Text> percent;        // "NN%"
    std::shared_ptr<mv::AsyncOperation> loadSceneAsync;
    AppOpenAdManager* appOpenAdManager = nullptr;
    // Whether the main scene is in; by default the load's own state.
    std::function<bool()> mainSceneReady;

    // The progress and the label as shown (also without widgets).
    float fill() const { return fill_; }
    const std::string& label() const { return label_; }
    float alpha() const { return alpha_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationStateChanged(bool foreground);

private:
    void SetFill(float f);
    void SetAlpha(float a);
    mv::Routine Fade();

    float fill_ = 0.f;
    float alpha_ = 1.f;
    std::string label_ = "0%";
    int appStateListener_ = 0;
};

}  // namespace moonvale
