/*
 * Converts enum values to text by indexing a name table with the underlying integer, so each table
 * must keep the order of its enum's numbers.
 */
#include "game/core/GameState.h"

#include <array>

namespace moonvale {
namespace {
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int value) {
    // Also covers numbers cast from outside the enum: 7 or -1 comes back as digits.
    if (value >= 0 && value < static_cast<int>(N)) return names[value];
    return std::to_string(value);
}
}  // namespace

std::string GameStateName(GameState state) {
    static constexpr std::array<const char*, 3> kNames{"LOBBY", "IN_GAME", "END_GAME"};
    return NameOf(kNames, static_cast<int>(state));
}

std::string LevelResultName(LevelResult result) {
    static constexpr std::array<const char*, 3> kNames{"NotDecided", "Win", "Lose"};
    return NameOf(kNames, static_cast<int>(result));
}

}  // namespace moonvale
