#include "content/Boot.h"

#include "engine/core/SceneManager.h"

namespace moonvale {

void RegisterContent() {
    // Until the game's scenes exist, launch into an empty start scene.
    mv::SceneManager::RegisterScene(0, "Start", [](mv::Scene&) {});
}

int FirstScene() { return 0; }

}  // namespace moonvale
