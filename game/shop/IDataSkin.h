#pragma once
// The shop's view of the player data store: ownership, equipment and video counts.
#include "game/progress/TypeEquipment.h"

namespace moonvale {

class IDataSkin {
public:
    virtual ~IDataSkin() = default;
    virtual bool GetUnlockSkin(TypeEquipment kind, int id) const = 0;
    // Unlocking also equips.
    virtual void SetUnlockSkin(TypeEquipment typeEquipment, int dataShopIDSkin) = 0;
    // -1 when none was stored.
    virtual int GetIdEquipSkin(TypeEquipment type) const = 0;
    virtual void SetIdEquipSkin(TypeEquipment type, int id) = 0;
    virtual int GetVideoSkinCount(TypeEquipment typeEquipment, int dataShopIDSkin) const = 0;
    virtual void SetVideoSkinCount(TypeEquipment typeEquipment, int dataShopIDSkin, int numberWatchVideo) = 0;
};

}  // namespace moonvale
