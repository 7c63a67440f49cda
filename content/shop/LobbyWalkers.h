#pragma once
// The lobby stage's people and animals: four extras strolling between the
// stage's points LobbyPoint0..7 with looks drawn from the whole catalogue, the
// shop stall's villager with his dog at heel, and a cat that wanders the green.
#include <vector>

namespace mv {
class GameObject;
}

namespace moonvale {

class DataTextureSkin;
class ModelLobby_mini;

class LobbyWalkers {
public:
    static constexpr int kExtras = 4;
    // Adds them under stage; returns the extras. pictures must outlive them.
    static std::vector<ModelLobby_mini*> Populate(mv::GameObject& stage, const DataTextureSkin& pictures);
};

}  // namespace moonvale
