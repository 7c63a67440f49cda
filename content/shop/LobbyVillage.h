#pragma once
// The lobby's village square behind the lobby screen: grass and a cobbled
// square on a walkable ground, cottages, trees and the shop stall; the
// player's figure in front, four extras walking between eight points, the
// stall villager with his dog and a cat. Shown only while the lobby is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class GameObject;
}

namespace moonvale {

class DataTextureSkin;
class ModelLobby;
class ModelLobby_mini;

// Shows the village exactly while the lobby screen is up (the shop counts as
// the lobby), so its ground and colliders stay out of the levels.
class LobbyVillage : public mv::Component {
public:
    mv::Ref<mv::GameObject> scenery;

    void LateUpdate() override;
    static bool LobbyShown();
};

class LobbyVillageBuilder {
public:
    struct Figures {
        ModelLobby* player = nullptr;
        std::vector<ModelLobby_mini*> extras;
        LobbyVillage* village = nullptr;
    };
    static Figures Build(const DataTextureSkin& pictures);
};

}  // namespace moonvale
