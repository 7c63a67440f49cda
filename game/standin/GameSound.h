#pragma once
// The sound ids the level chain plays (a subset of the game's 26 until the sound
// manager lands).
#include <cstdint>

namespace moonvale {
enum class GameSound : int32_t { Lobby, RoundAskBGM, Win, Lose, Button, Card_Found, AnswerRight, AnswerWrong, Reward };
}
