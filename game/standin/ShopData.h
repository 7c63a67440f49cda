#pragma once
// Stand-in shop tables: the item ids of each cosmetic kind and their icons by name.
#include <map>
#include <string>
#include <vector>

#include "game/progress/TypeEquipment.h"

namespace moonvale {

struct DataShop {
    std::map<TypeEquipment, std::vector<int>> items;
    std::vector<int> ListFor(TypeEquipment kind) const {
        auto it = items.find(kind);
        return it == items.end() ? std::vector<int>{} : it->second;
    }
    // Ten items of each of the four shop kinds.
    static DataShop Default() {
        DataShop d;
        for (auto k : {TypeEquipment::Circle, TypeEquipment::Skin, TypeEquipment::Eye, TypeEquipment::Mouth})
            for (int id = 0; id < 10; ++id) d.items[k].push_back(id);
        return d;
    }
};

struct DataTextureSkin {
    std::string GetIcon(TypeEquipment kind, int id) const { return TypeEquipmentName(kind) + "Icon" + std::to_string(id); }
    std::string GetSkin(int id) const { return "Skin" + std::to_string(id); }
};

}  // namespace moonvale
