#include "game/roles/RoleTable.h"

#include <array>

#include "game/roles/ActionManager.h"

namespace moonvale {
namespace {
using AM = ActionManager;

// The Seer's set (SeerGO) is shown by the zoom, not by the role routine; the
// table names it for the end, which hides it.
const std::array<RoleInfo, kRoleCount> kRoles = {{
    {Role::Hunter, "Catch the Wolf", &AM::ActionCameraWolf, &AM::HunterCamera, &AM::Hunter, false, GameSound::Hunter},
    {Role::Wolf, "Attack victim", &AM::ActionCameraWolf, &AM::WolfCamera, &AM::Wolf, true, GameSound::WitchAttackBGM},
    {Role::Bodyguard, "Catch Fruits", &AM::ActionCameraWolf, &AM::BodyguardCamera, &AM::Bodyguard, true,
     GameSound::LycanBGM},
    {Role::Witch, "Attack/Revive the victim", &AM::ActionCamera, &AM::WitchCamera, &AM::Witch, true,
     GameSound::WitchAttackBGM},
    {Role::Seer, "Find all objects", &AM::ActionCamera, &AM::SeerCamera, &AM::SeerGO, true, GameSound::LycanBGM},
    {Role::Lycan, "Win the game", &AM::ActionCamera, nullptr, &AM::Lycan, true, GameSound::LycanBGM},
}};
}  // namespace

const RoleInfo* RoleTable::Find(Role role) {
    int i = static_cast<int>(role);
    if (i < 0 || i >= kRoleCount) return nullptr;
    return &kRoles[i];
}

}  // namespace moonvale
