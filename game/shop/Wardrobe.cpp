/*
 * Keeps the stored cosmetics and the game manager's look fields in step. Unlock and Equip write to
 * the store first and then call Wear, which copies the item's picture into the matching field. The
 * overloads without a store use the player data manager and do nothing when there is none.
 */
#include "game/shop/Wardrobe.h"

#include "engine/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {

IDataSkin* Wardrobe::Store() { return PlayerDataManager::Instance; }

void Wardrobe::Unlock(TypeEquipment kind, int id) {
    if (IDataSkin* store = Store()) Unlock(*store, kind, id);
}

void Wardrobe::Unlock(IDataSkin& store, TypeEquipment kind, int id) {
    store.SetUnlockSkin(kind, id);
    if (GameManager::Instance) Wear(*GameManager::Instance, kind, id);
}

void Wardrobe::Equip(TypeEquipment kind, int id) {
    if (IDataSkin* store = Store()) Equip(*store, kind, id);
}

void Wardrobe::Equip(IDataSkin& store, TypeEquipment kind, int id) {
    store.SetIdEquipSkin(kind, id);
    if (GameManager::Instance) Wear(*GameManager::Instance, kind, id);
}

void Wardrobe::Wear(GameManager& gm, TypeEquipment kind, int id) {
    const auto& pictures = gm.DataTextureSkin;
    if (kind == TypeEquipment::Skin) {
        // The upper bound is exclusive: with 10 textures, ids 0 to 9 pass and 10 only logs a
        // warning.
        if (id >= 0 && id < pictures.SkinTextureCount()) gm.Skin = pictures.GetSkin(id);
        else mv::Debug::LogWarning("No skin texture " + std::to_string(id));
        return;
    }
    std::shared_ptr<mv::Sprite>* field = kind == TypeEquipment::Circle ? &gm.Circle
                                         : kind == TypeEquipment::Eye  ? &gm.Eye
                                         : kind == TypeEquipment::Mouth ? &gm.Mouth
                                                                        : nullptr;
    // Kinds without a look field end here silently, so a hat changes the store alone.
    if (!field) return;
    if (auto icon = pictures.GetIcon(kind, id)) *field = icon;
    else mv::Debug::LogWarning("No " + TypeEquipmentName(kind) + " icon " + std::to_string(id));
}

}  // namespace moonvale
