#pragma once
#include <cstdint>
#include <string>

namespace moonvale {

enum class GameState : int32_t { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
enum class LevelResult : int32_t { NotDecided = 0, Win = 1, Lose = 2 };

// "LOBBY", "IN_GAME", "END_GAME"; the number in decimal for other values.
std::string GameStateName(GameState state);
// "NotDecided", "Win", "Lose"; the number in decimal for other values.
std::string LevelResultName(LevelResult result);

}  // namespace moonvale
