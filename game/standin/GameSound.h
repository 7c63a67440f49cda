#pragma once
// The sound ids the game plays so far (a subset of the game's 26 until the sound
// manager lands), with their real values.
#include <cstdint>

namespace moonvale {
enum class GameSound : int32_t {
    Lobby = 3,
    WolfAttack = 6,
    VictimWolf = 7,
    WitchAttackBGM = 8,
    WitchAttack = 9,
    WitchRevive = 10,
    VictimWitch = 11,
    Hunter = 12,
    Seer = 19,
    LycanBGM = 20,
    RoundAskBGM = 23,
    // Not ids of the real table: the stand-in's results and button click.
    Win = 100,
    Lose,
    Button,
};
}
