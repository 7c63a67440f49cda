#pragma once
#include <cstdint>
#include <string>

namespace moonvale {

enum class TypeEquipment : int32_t { Circle = 0, Skin = 1, Eye = 2, Mouth = 3, Hat = 4, Glass = 5, Hair = 6 };
// The name used in preference keys ("Circle", "Skin", ...).
std::string TypeEquipmentName(TypeEquipment kind);

// Number of values of the body-skin enumeration (ids 0..14).
inline constexpr int kSkinCount = 15;

}  // namespace moonvale
