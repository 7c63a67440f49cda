/*
 * Converts roles to names and back through one table indexed by the enum value, so the table must
 * keep the enum's order. A value outside 0..5 becomes its number: 7 gives "7".
 */
#include "game/progress/Role.h"

#include <array>

namespace moonvale {
namespace {
constexpr std::array<const char*, kRoleCount> kNames{"Hunter", "Wolf", "Bodyguard", "Witch", "Seer", "Lycan"};
}

std::string RoleName(Role role) {
    int i = static_cast<int>(role);
    return i >= 0 && i < kRoleCount ? kNames[i] : std::to_string(i);
}

bool RoleFromName(const std::string& name, Role& out) {
    for (int i = 0; i < kRoleCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<Role>(i);
            return true;
        }
    // On failure out keeps its old value.
    return false;
}

}  // namespace moonvale
