#pragma once
#include <cstdint>

namespace moonvale {
// The two currencies.
enum class TypeItem : int32_t { Coin = 0, Key = 1 };
}  // namespace moonvale
