#include "engine/core/Random.h"

namespace mv {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g(0x6d6f6f6e76616c65ULL);
    return g;
}
}  // namespace

std::mt19937_64& Random::Generator() { return Gen(); }
void Random::InitState(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Unbiased draw by rejection: the distributions of the standard library
    // differ between implementations, so seeded runs would not repeat.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    do r = Gen()(); while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    return static_cast<float>(Gen()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace mv
