#pragma once
// Caps the frame rate at a target (on top of vsync, which may be off or
// unavailable, as under Xvfb). A target <= 0 means unlimited.
#include <chrono>

namespace mv {

class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;
    // Sleeps until 1/target seconds have passed since the previous call; returns
    // the real seconds since the previous call (the frame's dt).
    float Wait(int targetFrameRate);

private:
    Clock::time_point last_ = Clock::now();
};

}  // namespace mv
