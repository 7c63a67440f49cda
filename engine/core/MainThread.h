#pragma once
// Work posted from any thread runs on the main thread at the start of the next frame.
#include <chrono>
#include <functional>

namespace mv {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Engine internal: runs (or drops) what was posted.
    static void Drain(bool run);
    static size_t Pending();
    // Blocks until something is posted and not yet run, or the deadline passes; true if so.
    static bool WaitForWork(std::chrono::steady_clock::time_point deadline);
};

}  // namespace mv
