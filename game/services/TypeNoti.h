/*
 * Fixed numbers for the reminder kinds that key notification texts.
 */
#pragma once
#include <cstdint>

namespace moonvale {

enum class TypeNoti : int32_t { None = 0, Spin = 1, Open_App = 2 };

}  // namespace moonvale
