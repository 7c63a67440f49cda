#include "content/scenes/Scenes.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "content/scenes/SoundManagerPrefab.h"

namespace moonvale {

void RegisterScenes() {
    mv::SceneManager::RegisterScene(0, "Start", BuildStartScene);
    mv::SceneManager::RegisterScene(1, "Main", BuildMainScene);
    mv::SceneManager::RegisterScene(2, "RoleAction", BuildRoleActionScene);
    mv::SceneManager::RegisterScene(3, "SideStepMap", BuildLevelScene);
    mv::SceneManager::RegisterScene(4, "MoveAroundMap", BuildLevelScene);
    mv::Resources::Register("SoundManager", SoundManagerPrefab());
}

}  // namespace moonvale
