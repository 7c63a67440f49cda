#pragma once
// Work posted from any thread runs on the main thread at the start of the next frame.
#include <functional>

namespace mv {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Engine internal: runs (or drops) what was posted.
    static void Drain(bool run);
    static size_t Pending();
};

}  // namespace mv
