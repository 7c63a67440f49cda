#pragma once
// Runs the measurement scenes one after another in one process and prints
// the median frame time of each (and the reference scene's draw calls).
#include <functional>
#include <string>

namespace moonvale {

struct BenchOptions {
    std::string scenes;  // comma-separated: "empty,reference"
    int frames = 600;
    bool headless = false;
};

// frame runs one frame and returns the draw calls it made (-1 headless).
int RunBench(const BenchOptions& o, const std::function<int()>& frame);

}  // namespace moonvale
