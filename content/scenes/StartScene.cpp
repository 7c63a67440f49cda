#include "engine/core/GameObject.h"
#include "content/scenes/Scenes.h"
#include "game/core/GameService.h"
#include "game/core/LoadingStartManager.h"

namespace moonvale {

void BuildStartScene(mv::Scene&) {
    mv::GameObject* loading = mv::GameObject::Create("LoadingStartManager");
    mv::GameObject* group = mv::GameObject::Create("LoadingGroup");
    group->transform().SetParent(&loading->transform(), false);
    loading->AddComponent<LoadingStartManager>()->group = group;
    mv::GameObject::Create("GameService")->AddComponent<GameService>();
}

}  // namespace moonvale
