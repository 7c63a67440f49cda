// Automation scripts: any bytes run through the driver end each line with
// success or a message, never an exception, a crash or a hang. Frames cost
// nothing here and are cut off after a budget (the game's own frames are not
// what is tested). Commands that write files are left out.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "content/GameDump.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace {
struct OutOfFrames {};
constexpr int kFrameBudget = 20000;
int g_frames = 0;

struct World {
    mv::Engine engine;
    mv::AutomationDriver driver{[] {
        if (++g_frames > kFrameBudget) throw OutOfFrames{};
    }};
    World() {
        // Failing lines are the normal case here: their messages would only slow the run.
        std::cerr.rdbuf(nullptr);
        mv::Debug::SetEcho(false);
        moonvale::RegisterGameDump();
        // The driver's dump and screenshot write where they are told: no file arguments here.
        mv::AutomationDriver::RegisterCommand("dump", [](mv::CommandContext& c) {
            if (c.args.size() != 1) {
                c.error = "no files here";
                return false;
            }
            (void)c.driver.Dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return true;
        });
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    g_frames = 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        world.driver.Run(in, "fuzz");
    } catch (const OutOfFrames&) {
    }
    return 0;
}
