/*
 * Names an equipment kind by table index, in enum order; a value outside 0..6 becomes its number
 * as text.
 */
#include "game/progress/TypeEquipment.h"

#include <array>

namespace moonvale {

std::string TypeEquipmentName(TypeEquipment kind) {
    static constexpr std::array<const char*, 7> kNames{"Circle", "Skin", "Eye", "Mouth", "Hat", "Glass", "Hair"};
    int i = static_cast<int>(kind);
    return i >= 0 && i < 7 ? kNames[i] : std::to_string(i);
}

}  // namespace moonvale
