#pragma once
#include <cstdint>
#include <string>

namespace moonvale {

// The night roles; the value names are shown to the player.
enum class Role : int32_t { Hunter = 0, Wolf = 1, Bodyguard = 2, Witch = 3, Seer = 4, Lycan = 5 };
inline constexpr int kRoleCount = 6;
std::string RoleName(Role role);
// False for a name that is not a role.
bool RoleFromName(const std::string& name, Role& out);

}  // namespace moonvale
