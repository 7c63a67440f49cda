#pragma once
// The X-ray search's two catalogues: sprites[0] the decoys a spot may reveal,
// sprites[1] the role items, each named exactly like a role.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/Level.h"

namespace moonvale {

struct X_RayItems {
    // A wrong accusation reveals three decoys, so fewer cannot fill a search.
    static constexpr int kMinDecoys = 3;
    std::vector<ItemData> sprites;

    const std::vector<std::string>& Decoys() const;
    const std::vector<std::string>& RoleItems() const;

    // Throws std::runtime_error on too few decoys, a repeated decoy or a role
    // item that is not a role's name.
    static X_RayItems Parse(const nlohmann::json& j);
    // content/data/xray_items.json; logs an error and returns empty catalogues on a fault.
    static X_RayItems Load();
};

}  // namespace moonvale
