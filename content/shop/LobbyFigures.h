#pragma once
// The lobby's figures besides the player's: walking extras, the shop stall's
// villager with a dog at heel, and a cat that wanders on its own. Also the
// appearance components on the player's and the accused's figures.
#include <vector>

#include <glm/glm.hpp>

#include "content/rig/Animals.h"

namespace mv {
class GameObject;
class Transform;
}  // namespace mv

namespace moonvale {

class DataTextureSkin;
class ModelLobby;
class ModelLobby_mini;
class Pet;
class ShopSkinChangerSample;
class SkinModel;

class LobbyFigures {
public:
    // ModelLobby on a built rig (its renderers and attachments bound).
    static ModelLobby* AttachModelLobby(mv::GameObject& figure);
    // SkinModel on a built rig, with the sad and happy faces; animators from the figure.
    static SkinModel* AttachSkinModel(mv::GameObject& figure);
    // An extra at `start` walking between `points`, its looks drawn from the whole catalogue.
    static ModelLobby_mini* AddExtra(mv::Transform* parent, const std::vector<mv::GameObject*>& points,
                                     glm::vec3 start, const DataTextureSkin& pictures, int number);
    // A rig with the 8 catalogue hats in a holder under its head, for the hat selector.
    static void AddHatHolder(mv::GameObject& figure);
    // The stall villager (an extra, not the player) with the hat selector.
    static ShopSkinChangerSample* AddStallVillager(mv::Transform* parent, glm::vec3 at, float yawDeg,
                                                   const DataTextureSkin& pictures);
    // A blocky pet with a character controller, tagged "Pet".
    static Pet* AddPet(mv::Transform* parent, Animals::Kind kind, glm::vec3 at);
    // The villager's dog follows it: offset (1, 0, -1), at most 4 m away.
    static void GiveDog(ShopSkinChangerSample& villager, Pet& dog);
};

}  // namespace moonvale
