#pragma once
// Measures frames: the bench scenes one after another in one process, and
// (through the driver command "bench NAME [FRAMES]") whatever the game shows
// at that point of a script. Each prints one line: the median and 90th
// percentile frame time and, of the last frame, the draw calls and the meshes
// drawn and culled.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace moonvale {

struct BenchOptions {
    std::string scenes;  // comma-separated: "empty,reference"
    int frames = 600;
};

// Measures frames of one frame function (after a short warm-up) and prints the line.
void MeasureFrames(const std::string& name, int frames, const std::function<void()>& frame);
// Loads and measures every scene of o.scenes; 2 (nothing measured) for an unknown name.
int RunBench(const BenchOptions& o, const std::function<void()>& frame);
// The driver's "bench NAME [FRAMES] [tap-every N X Y]": a tap (a press on one
// frame, its release on the next) at canvas point X Y every N frames of the
// warm-up and the measurement; tapEvery 0 without one.
struct BenchCommand {
    std::string name;
    int frames = 0;
    int tapEvery = 0;
    glm::vec2 tapAt{0.f};
};
// Reads args (args[0] is "bench"); false on a malformed line.
bool ParseBenchCommand(const std::vector<std::string>& args, int defaultFrames, BenchCommand& out);
// "bench NAME [FRAMES] [tap-every N X Y]" (defaultFrames when FRAMES is left out) and "bench-memory"
// (the peak and the anonymous resident memory so far).
void RegisterBenchCommands(int defaultFrames);
void PrintBenchMemory();

}  // namespace moonvale
