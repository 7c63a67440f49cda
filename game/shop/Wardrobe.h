#pragma once
// The one place that changes what the player owns or wears: the store and the
// game controller's look fields change together, in the same frame, so the lobby
// figure, the line-up ring and the shop never disagree. The shop, the reward
// popup, the wheel, the gift and the chests all go through here.
#include <memory>

#include "engine/render/Texture.h"
#include "game/progress/TypeEquipment.h"

namespace moonvale {

class GameManager;
class IDataSkin;

class Wardrobe {
public:
    // Unlocks and equips item id of kind (the store equips on unlock).
    static void Unlock(TypeEquipment kind, int id);
    static void Unlock(IDataSkin& store, TypeEquipment kind, int id);
    // Equips an owned item.
    static void Equip(TypeEquipment kind, int id);
    static void Equip(IDataSkin& store, TypeEquipment kind, int id);
    // Sets the look field of kind to item id (Circle, Eye and Mouth their icon,
    // Skin its body texture); hats, hair and glasses have no field to set.
    static void Wear(GameManager& gm, TypeEquipment kind, int id);

private:
    static IDataSkin* Store();
};

}  // namespace moonvale
