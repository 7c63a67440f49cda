#pragma once
// How a shop item can be obtained; an item may carry several of these flags.
#include <cstdint>
#include <string>

namespace moonvale {

enum class TypeUnlockSkin : int32_t { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

inline bool HasUnlock(int32_t flags, TypeUnlockSkin flag) { return (flags & static_cast<int32_t>(flag)) != 0; }

// "COIN|VIDEO" -> COIN | VIDEO; false for an unknown flag name.
bool ParseUnlockFlags(const std::string& text, int32_t& flags);

}  // namespace moonvale
