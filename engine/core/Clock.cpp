#include "engine/core/Clock.h"

#include <atomic>

namespace mv {
namespace {
std::atomic<double> g_offset{0.0};
}

Clock::TimePoint Clock::Now() {
    auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(g_offset.load()));
    return std::chrono::system_clock::now() + offset;
}
void Clock::Advance(double s) { g_offset.store(g_offset.load() + s); }
void Clock::Reset() { g_offset.store(0.0); }
double Clock::OffsetSeconds() { return g_offset.load(); }

}  // namespace mv
