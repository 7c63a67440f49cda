#pragma once
// The lobby's 3D stage in the main scene: a small moonlit village green with
// cottages, trees and lanterns, the player's figure idling in front, the walk
// points LobbyPoint0..7 for the villagers who stroll about, and the virtual
// camera that frames it all. It is shown while the lobby is.
namespace mv {
class GameObject;
class Scene;
}  // namespace mv

namespace moonvale {

class ModelLobby;

struct LobbyStageParts {
    mv::GameObject* root = nullptr;         // "LobbyStage"
    moonvale::ModelLobby* model = nullptr;  // the player's figure
};

class LobbyStage {
public:
    static constexpr int kPointCount = 8;
    // The camera's priority: the lowest, so any level's camera wins while it runs.
    static constexpr int kCameraPriority = 0;
    // Built into scene, the scene under construction.
    static LobbyStageParts Build(const mv::Scene& scene);
};

}  // namespace moonvale
