// Placeholder role-action scene: its result panel hands over to the level scene.
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "game/standin/ActionManager.h"

namespace moonvale {

void BuildRoleActionScene(mv::Scene&) { mv::GameObject::Create("ActionManager")->AddComponent<ActionManager>(); }

}  // namespace moonvale
