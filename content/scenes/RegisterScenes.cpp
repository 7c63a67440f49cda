#include "content/scenes/Scenes.h"
#include "content/art/ArtLibrary.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "content/scenes/SoundManagerPrefab.h"
#include "game/util/SpriteNames.h"

namespace moonvale {

void RegisterScenes() {
    SpriteNames::SetResolver([](const std::string& name) { return ArtLibrary::Sprite(name); });
    mv::SceneManager::RegisterScene(0, "Start", BuildStartScene);
    mv::SceneManager::RegisterScene(1, "Main", BuildMainScene);
    mv::SceneManager::RegisterScene(2, "RoleAction", BuildRoleActionScene);
    mv::SceneManager::RegisterScene(3, "SideStepMap", BuildLevelScene);
    mv::SceneManager::RegisterScene(4, "MoveAroundMap", BuildLevelScene);
    mv::Resources::Register("SoundManager", SoundManagerPrefab());
}

}  // namespace moonvale
