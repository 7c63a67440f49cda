#include "engine/platform/FrameLimiter.h"

#include <thread>

namespace mv {

float FrameLimiter::Wait(int target) {
    if (target > 0) {
        auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
        // Sleep most of the way, then yield: sleeps overshoot by up to a millisecond.
        auto now = Clock::now();
        if (due - now > std::chrono::milliseconds(2)) std::this_thread::sleep_until(due - std::chrono::milliseconds(1));
        while (Clock::now() < due) std::this_thread::yield();
    }
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

}  // namespace mv
