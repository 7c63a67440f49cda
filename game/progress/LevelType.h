#pragma once
#include <cstdint>
#include <string>

namespace moonvale {

enum class LevelType : int32_t { Normal = 0 };
inline constexpr int kLevelTypeCount = 1;
// "Normal"; the number in decimal for other values.
std::string LevelTypeName(LevelType type);

}  // namespace moonvale
