#pragma once
// The driver's "minigame" dump: the live role game's state, one member per game.
namespace moonvale {
void RegisterRoleGamesDump();
}
