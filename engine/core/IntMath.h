#pragma once
// Whole-number arithmetic that cannot overflow: counters (coins, losses, levels)
// stop at the largest value instead of wrapping negative, and numbers read from
// outside are clamped into range, never cast out of it (undefined in C++).
#include <climits>
#include <cmath>

namespace mv {

inline int SaturatingAdd(int a, int b) {
    int r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT_MAX : INT_MIN;
    return r;
}

inline int SaturatingSub(int a, int b) {
    int r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT_MAX : INT_MIN;
    return r;
}

inline int ClampToInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// NaN has no place on the number line: it reads as 0.
inline int ClampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

}  // namespace mv
