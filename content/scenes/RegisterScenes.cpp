/*
 * Ties each scene's build index and name to the function that builds it, and fills the lookups
 * that later code asks for pictures, the sound manager prefab and the popups. A picture request
 * passes through CatalogueName, then a check against ArtLibrary's list, and ends in a sprite or
 * null. RegisterScenes is the entry point and runs these steps in turn.
 */
#include "content/scenes/Scenes.h"

#include <algorithm>

#include "content/art/ArtLibrary.h"
#include "game/util/ArtCatalog.h"
#include "content/ui/Screens.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "content/scenes/SoundManagerPrefab.h"

namespace moonvale {
namespace {
// Shop-style names ("CircleIcon3") name the same picture as the catalogue's ("Circle3").
std::string CatalogueName(const std::string& name) {
    // Cuts the first "Icon" only. A name that starts with it stays whole, since nothing would be
    // left in front.
    size_t at = name.find("Icon");
    if (at == std::string::npos || at == 0) return name;
    return name.substr(0, at) + name.substr(at + 4);
}

void InstallArt() {
    ArtCatalog::Install(
        [](const std::string& name) -> std::shared_ptr<mv::Sprite> {
            std::string n = CatalogueName(name);
            const auto& names = ArtLibrary::IconNames();
            // An unlisted name gets null here and never reaches ArtLibrary::Sprite.
            if (std::find(names.begin(), names.end(), n) == names.end()) return nullptr;
            return ArtLibrary::Sprite(n);
        },
        [](const mv::Sprite& s) { return ArtLibrary::WornTexture(s); });
}
}  // namespace

void RegisterScenes() {
    mv::SceneManager::RegisterScene(0, "Start", BuildStartScene);
    mv::SceneManager::RegisterScene(1, "Main", BuildMainScene);
    mv::SceneManager::RegisterScene(2, "RoleAction", BuildRoleActionScene);
    mv::SceneManager::RegisterScene(3, "SideStepMap", BuildSideStepMap);
    mv::SceneManager::RegisterScene(4, "MoveAroundMap", BuildMoveAroundMap);
    InstallArt();
    mv::Resources::Register("SoundManager", SoundManagerPrefab());
    screens::RegisterPopupResources();
    screens::RegisterRatePopup();
}

}  // namespace moonvale
