// Placeholder level scene: the line-up controller, then the movement controller
// that sets the game up (the line-up registers first: it is created first).
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "game/standin/LobbyManager.h"

namespace moonvale {
namespace {
class MovementStandIn : public mv::Component {
public:
    void Start() override {
        if (LobbyManager::instance) LobbyManager::instance->SetUpGame();
    }
};
}  // namespace

void BuildLevelScene(mv::Scene&) {
    mv::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    mv::GameObject::Create("Player")->AddComponent<MovementStandIn>();
}

}  // namespace moonvale
