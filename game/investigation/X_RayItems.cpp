/*
 * Reads the two item catalogues and checks them before handing them out. Load turns a failed read
 * or check into empty catalogues, and the accessors answer those with an empty list, so callers
 * need no separate test for a failed load.
 */
#include "game/investigation/X_RayItems.h"

#include <set>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/core/ContentPaths.h"
#include "game/progress/Role.h"

namespace moonvale {

const std::vector<std::string>& X_RayItems::Decoys() const {
    // A static list, because the function returns a reference that must outlive the call.
    static const std::vector<std::string> none;
    return sprites.empty() ? none : sprites[0].ItemList;
}

const std::vector<std::string>& X_RayItems::RoleItems() const {
    static const std::vector<std::string> none;
    return sprites.size() < 2 ? none : sprites[1].ItemList;
}

X_RayItems X_RayItems::Parse(const nlohmann::json& j) {
    X_RayItems items;
    for (const auto& list : j.at("sprites")) items.sprites.push_back({list.at("ItemList").get<std::vector<std::string>>()});
    if (items.sprites.size() != 2) throw std::runtime_error("expected two catalogues (decoys, role items)");
    if (static_cast<int>(items.Decoys().size()) < kMinDecoys)
        throw std::runtime_error("needs at least " + std::to_string(kMinDecoys) + " decoys");
    // A set drops repeats, so a smaller size than the list's means a duplicate.
    if (std::set<std::string>(items.Decoys().begin(), items.Decoys().end()).size() != items.Decoys().size())
        throw std::runtime_error("a decoy is listed twice");
    for (const auto& name : items.RoleItems()) {
        Role r;
        if (!RoleFromName(name, r)) throw std::runtime_error("role item \"" + name + "\" names no role");
    }
    return items;
}

X_RayItems X_RayItems::Load() {
    try {
        return Parse(ContentPaths::ReadDataJson("xray_items.json"));
    } catch (const std::exception& e) {
        // Catching std::exception also covers the JSON library's own errors, such as a missing
        // key, which are not runtime_error.
        mv::Debug::LogError(std::string("xray_items.json: ") + e.what());
        return {};
    }
}

}  // namespace moonvale
