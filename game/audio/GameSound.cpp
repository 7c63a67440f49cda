/*
 * Names a sound by using its enum value as an index into a table.
 */
#include "game/audio/GameSound.h"

#include <array>

namespace moonvale {

std::string GameSoundName(GameSound sound) {
    // The order must match the enum's values; too few names would leave null pointers at the end.
    static constexpr std::array<const char*, kGameSoundCount> kNames{
        "BGM",         "Footstep",    "Spin",        "Lobby",       "ClockTick",      "RewardClick",
        "WolfAttack",  "VictimWolf",  "WitchAttackBGM", "WitchAttack", "WitchRevive", "VictimWitch",
        "Hunter",      "HunterRun",   "WolfLose",    "Fruit_drop",  "Fruit_catch",    "Role_Appear",
        "spinning",    "Seer",        "LycanBGM",    "Card_Open",   "Card_Found",     "RoundAskBGM",
        "AnswerWrong", "AnswerRight"};
    const int value = static_cast<int>(sound);
    // Values outside the table come back as digits, so -1 gives "-1".
    if (value >= 0 && value < kGameSoundCount) return kNames[value];
    return std::to_string(value);
}

}  // namespace moonvale
