#pragma once
namespace moonvale {
// Adds gameState, currentLevel, coins and keys to the driver's dump.
void RegisterGameDump();
}
