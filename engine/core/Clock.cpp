/*
 * Gives the time as a base plus an offset; the base is the system clock or the pinned instant, and
 * Advance changes only the offset.
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace mv {
namespace {
std::atomic<double> g_offset{0.0};
std::atomic<bool> g_pinned{false};
std::atomic<Clock::TimePoint::rep> g_pinnedAt{0};
}

Clock::TimePoint Clock::Now() {
    auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(g_offset.load()));
    const auto base = g_pinned.load() ? Clock::TimePoint(Clock::TimePoint::duration(g_pinnedAt.load()))
                                      : std::chrono::system_clock::now();
    return base + offset;
}
void Clock::Advance(double s) { g_offset.store(g_offset.load() + s); }
void Clock::Reset() {
    g_offset.store(0.0);
    g_pinned.store(false);
}
void Clock::Pin(TimePoint t) {
    g_offset.store(0.0);
    // Stored before the flag, so a thread that sees g_pinned set also reads this instant.
    g_pinnedAt.store(t.time_since_epoch().count());
    g_pinned.store(true);
}
double Clock::OffsetSeconds() { return g_offset.load(); }

}  // namespace mv
