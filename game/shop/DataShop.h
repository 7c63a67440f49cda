#pragma once
// The shop's item lists, one per cosmetic kind, read from content/data/shop.json.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progress/TypeEquipment.h"
#include "game/shop/TypeUnlockSkin.h"

namespace moonvale {

class DataShop {
public:
    // One shop item; idPlayer is its position in its kind's list.
    struct DataStore {
        int32_t idPlayer = 0;
        int32_t typeUnlock = 0;  // TypeUnlockSkin flags
        int32_t numberVideoUnlock = 0;
        int32_t numberCoinUnlock = 0;
        int32_t levelUnlock = 0;  // kept in the data, not used
        bool Has(TypeUnlockSkin flag) const { return HasUnlock(typeUnlock, flag); }
    };

    std::map<TypeEquipment, std::vector<DataStore>> dataShop;

    // Throws std::logic_error "Value of type <kind> has not been assigned to DataStore"
    // for a kind with no list.
    const std::vector<DataStore>& GetDataShop(TypeEquipment kind) const;

    // {"Circle": [{"idPlayer": 0, "typeUnlock": "COIN|VIDEO", ...}, ...], ...}.
    // Throws on a malformed file, or an idPlayer that is not its position.
    static DataShop Parse(const nlohmann::json& j);
    // The game's file; when it cannot be read the error is logged and every kind the
    // shop sells gets an empty list, so the shop opens empty instead of failing.
    static DataShop Load(const std::string& path);
    static const TypeEquipment kSoldKinds[4];
};

}  // namespace moonvale
