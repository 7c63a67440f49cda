#pragma once
// Whether the selected (and finally the accused) suspect is the culprit.
#include <cstdint>

namespace moonvale {
enum class Pick : int32_t { Right = 0, Wrong = 1 };
inline const char* PickName(Pick p) { return p == Pick::Right ? "Right" : "Wrong"; }
}  // namespace moonvale
