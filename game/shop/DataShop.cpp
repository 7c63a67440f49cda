/*
 * Turns the shop's JSON into one item list per kind and hands those lists out by kind. Load opens
 * the file and passes it to Parse, which builds each item through ParseEntry and ParseUnlockFlags.
 * Problems below Load travel as exceptions; Load logs them and returns a shop with empty lists, so
 * one bad entry empties the whole shop.
 */
#include "game/shop/DataShop.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace moonvale {

const TypeEquipment DataShop::kSoldKinds[4] = {TypeEquipment::Circle, TypeEquipment::Skin, TypeEquipment::Eye,
                                               TypeEquipment::Mouth};

// Reads names joined by '|' without trimming: "COIN|VIDEO" sets both bits, while "COIN | VIDEO"
// fails on "COIN " with its space. Empty text succeeds with flags 0; after a failure flags may
// hold the bits read so far.
bool ParseUnlockFlags(const std::string& text, int32_t& flags) {
    static const std::pair<const char*, TypeUnlockSkin> names[] = {
        {"NONE", TypeUnlockSkin::NONE}, {"SPIN", TypeUnlockSkin::SPIN},
        {"COIN", TypeUnlockSkin::COIN}, {"VIDEO", TypeUnlockSkin::VIDEO}};
    flags = 0;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '|')) {
        bool known = false;
        for (auto& [name, flag] : names)
            if (part == name) flags |= static_cast<int32_t>(flag), known = true;
        if (!known) return false;
    }
    return true;
}

const std::vector<DataShop::DataStore>& DataShop::GetDataShop(TypeEquipment kind) const {
    auto it = dataShop.find(kind);
    if (it == dataShop.end())
        throw std::logic_error("Value of type " + TypeEquipmentName(kind) + " has not been assigned to DataStore");
    return it->second;
}

namespace {
DataShop::DataStore ParseEntry(const nlohmann::json& j) {
    DataShop::DataStore d;
    d.idPlayer = j.at("idPlayer").get<int32_t>();
    // A number is taken as ready-made flags; anything else has to be text.
    const auto& flags = j.at("typeUnlock");
    if (flags.is_number_integer()) d.typeUnlock = flags.get<int32_t>();
    else if (!ParseUnlockFlags(flags.get<std::string>(), d.typeUnlock))
        throw std::runtime_error("unknown typeUnlock " + flags.dump());
    d.numberVideoUnlock = j.value("numberVideoUnlock", 0);
    d.numberCoinUnlock = j.value("numberCoinUnlock", 0);
    d.levelUnlock = j.value("levelUnlock", 0);
    return d;
}
}  // namespace

DataShop DataShop::Parse(const nlohmann::json& j) {
    DataShop shop;
    for (int k = 0; k <= static_cast<int>(TypeEquipment::Hair); ++k) {
        auto kind = static_cast<TypeEquipment>(k);
        if (!j.contains(TypeEquipmentName(kind))) continue;
        // Indexing creates the list even when the array is empty. A kind absent from the file gets
        // none, and GetDataShop throws for it.
        auto& list = shop.dataShop[kind];
        for (const auto& item : j.at(TypeEquipmentName(kind))) {
            list.push_back(ParseEntry(item));
            // The shop finds an item by its position: an id elsewhere would sell the wrong one.
            if (list.back().idPlayer != static_cast<int32_t>(list.size()) - 1)
                throw std::runtime_error(TypeEquipmentName(kind) + " item " + std::to_string(list.size() - 1) +
                                         " has idPlayer " + std::to_string(list.back().idPlayer));
        }
    }
    return shop;
}

DataShop DataShop::Load(const std::string& path) {
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot open " + path);
        return Parse(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("shop.json: ") + e.what());
        DataShop empty;
        // GetDataShop throws for a kind without an entry, so the sold kinds need empty ones.
        for (TypeEquipment kind : kSoldKinds) empty.dataShop[kind] = {};
        return empty;
    }
}

}  // namespace moonvale
