#include "content/Boot.h"

#include "content/demo/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiAutomation.h"

namespace moonvale {

void RegisterContent() {
    mv::UiAutomation::Register();
    // Until the game's scenes exist: an empty start scene and the demo as the main scene.
    mv::SceneManager::RegisterScene(0, "Start", [](mv::Scene&) {});
    mv::SceneManager::RegisterScene(kDemoSceneIndex, "Demo", BuildDemoScene);
}

int FirstScene() { return kDemoSceneIndex; }

}  // namespace moonvale
