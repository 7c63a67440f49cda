#pragma once
#include <cstdint>

namespace moonvale {

// What the player picked up in a level; the sound manager plays entry value - 1 of
// its collectible clips.
enum class TypeSoundIngame : int32_t { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2 };

}  // namespace moonvale
