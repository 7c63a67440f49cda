// moonvale: the game, and its automation driver.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "content/Boot.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string script;
    std::string screenshot;
    long long seed = -1;
    int autoplay = 0;
    int windowW = 540, windowH = 960;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: moonvale [--headless] [--data-dir DIR] [--seed N] [--script FILE|-]\n"
                 "                [--autoplay N] [--screenshot FILE] [--window WxH]\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
        else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seed = std::strtoll(v.c_str(), &end, 10);
            if (*end) return false;
        } else if (a == "--autoplay") {
            if (!value(v)) return false;
            o.autoplay = std::atoi(v.c_str());
        } else if (a == "--window") {
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &o.windowW, &o.windowH) != 2) return false;
        } else if (a == "--help" || a == "-h") return false;
        else {
            std::fprintf(stderr, "moonvale: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// The preference store's contents as the driver's "prefs" dump member.
nlohmann::json DumpPrefs() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : mv::PlayerPrefs::All())
        std::visit([&out, &key](const auto& v) { out[key] = v; }, value);
    return out;
}

// Opens the store in the data folder; a second running copy on the same folder is refused.
bool OpenPrefs(const Options& o) {
    std::string error;
    const std::string dir = o.dataDir.empty() ? mv::PlayerPrefs::DefaultDataDir() : o.dataDir;
    if (!mv::PlayerPrefs::Open(dir, &error)) {
        std::fprintf(stderr, "moonvale: %s\n", error.c_str());
        return false;
    }
    mv::AutomationDriver::RegisterDumpSection("prefs", DumpPrefs);
    return true;
}

int RunHeadless(const Options& o) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; the mixer still runs
    mv::Engine engine;
    moonvale::RegisterContent();
    mv::SceneManager::LoadSceneAsync(moonvale::FirstScene());
    mv::AutomationDriver driver([&engine] { engine.Tick(mv::Engine::kHeadlessStep); });
    if (o.script.empty()) {
        // No script: run a minute of game time and stop.
        driver.RunFrames(60 * 60);
        return 0;
    }
    if (o.script == "-") return driver.Run(std::cin, "<stdin>");
    std::ifstream in(o.script);
    if (!in) {
        std::fprintf(stderr, "moonvale: cannot open script %s\n", o.script.c_str());
        return 2;
    }
    return driver.Run(in, o.script);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    mv::Random::InitState(o.seed >= 0 ? static_cast<uint64_t>(o.seed) : std::random_device{}());
    if (!OpenPrefs(o)) return 3;
    const int code = RunHeadless(o);
    mv::AutomationDriver::UnregisterDumpSection("prefs");
    mv::PlayerPrefs::Close();
    return code;
}
