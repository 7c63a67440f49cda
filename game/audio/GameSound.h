#pragma once
// The sound ids the game asks the sound manager for; what each one plays and
// stops is the sound manager's table.
#include <cstdint>
#include <string>

namespace moonvale {

enum class GameSound : int32_t {
    BGM = 0,
    Footstep = 1,
    Spin = 2,
    Lobby = 3,
    ClockTick = 4,
    RewardClick = 5,
    WolfAttack = 6,
    VictimWolf = 7,
    WitchAttackBGM = 8,
    WitchAttack = 9,
    WitchRevive = 10,
    VictimWitch = 11,
    Hunter = 12,
    HunterRun = 13,
    WolfLose = 14,
    Fruit_drop = 15,
    Fruit_catch = 16,
    Role_Appear = 17,
    spinning = 18,
    Seer = 19,
    LycanBGM = 20,
    Card_Open = 21,
    Card_Found = 22,
    RoundAskBGM = 23,
    AnswerWrong = 24,
    AnswerRight = 25,
};
inline constexpr int kGameSoundCount = 26;

// The value's name as the code writes it ("WitchAttackBGM"); the number for other values.
std::string GameSoundName(GameSound sound);

}  // namespace moonvale
