#pragma once
// The driver's "minigame" dump: the role games' state, one member per game; a game
// that ends keeps its last figures until the next role scene loads.
namespace moonvale {
void RegisterRoleGamesDump();
}
