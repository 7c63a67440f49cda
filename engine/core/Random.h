#pragma once
// The game's one seedable random generator.
#include <cstdint>
#include <random>

namespace mv {

class Random {
public:
    static void InitState(uint64_t seed);
    // Integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
    static std::mt19937_64& Generator();
};

}  // namespace mv
