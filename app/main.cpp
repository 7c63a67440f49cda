// moonvale: the game, and its automation driver.
#include <cstdio>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "content/BenchRun.h"
#include "content/BenchScene.h"
#include "content/autoplay/AutoPlayer.h"
#include "content/Boot.h"
#include "content/Showcase.h"
#include "engine/audio/AudioSystem.h"
#include "game/services/HouseAdNetwork.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LineWriter.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/services/ServicesConfig.h"
#include "game/progress/SaveFailedNotice.h"

namespace {

long long WallNs() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// With --bench-start-ns: how far start-up has come, for the suite's profile.
long long gStartNs = 0;
void StartupMark(const char* what) {
    if (gStartNs > 0) std::printf("startup: %s %.1f ms after exec\n", what, (WallNs() - gStartNs) / 1e6);
}

// SIGTERM (a desktop session's logout sends it) and SIGINT end the run as quitting
// does: the frame under way finishes, the run unwinds, what is pending is saved
// and the game exits 0.
volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int) { gStopSignal = 1; }
void CatchStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
struct StopSignalled {};  // thrown at the end of a frame, caught in main
void EndOfFrame() {
    if (gStopSignal) throw StopSignalled{};
}

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string script;
    std::string screenshot;
    std::string showcase;
    long long seed = -1;
    int autoplay = -1;  // --autoplay N: the built-in player plays N levels
    int level = 0;  // --level N: levels 1..N-1 complete, N current, before the script runs
    int windowW = 540, windowH = 960;
    moonvale::BenchOptions bench;
    long long benchStartNs = 0;  // wall clock (ns) just before exec, for the start-up time
    std::string remoteConfig, reportServer;  // empty: services.json decides
    bool remoteConfigSet = false, reportServerSet = false;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: moonvale [--headless] [--data-dir DIR] [--seed N] [--script FILE|-]\n"
                 "                [--autoplay N] [--screenshot FILE] [--window WxH] [--showcase NAME] [--level N]\n"
                 "                [--bench-scene empty,reference] [--bench-frames N] [--bench-start-ns NS]\n"
                 "                [--remote-config URL] [--report-server URL]\n");
}

// The game's first scene, or the showcase asked for.
int FirstScene(const Options& o) {
    return o.showcase.empty() ? moonvale::FirstScene() : moonvale::kShowcaseSceneIndex;
}

// Reports a bad option value; every such mistake exits with code 2.
bool BadValue(const std::string& option, const std::string& value, const char* expected) {
    std::fprintf(stderr, "moonvale: %s: '%s' is not %s\n", option.c_str(), value.c_str(), expected);
    return false;
}

// A whole number in [lo, hi], digits only (no sign, no spaces, nothing after it).
bool ParseCount(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= lo && out <= hi;
}

// "WxH" with each side in 16..16384.
bool ParseWindow(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    long long a, b;
    if (x == std::string::npos || !ParseCount(s.substr(0, x), 16, 16384, a) ||
        !ParseCount(s.substr(x + 1), 16, 16384, b))
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool ParseBenchScenes(const std::string& list) {
    std::stringstream in(list);
    std::string name;
    int count = 0;
    while (std::getline(in, name, ',')) {
        if (!moonvale::IsBenchScene(name)) return false;
        ++count;
    }
    return count > 0 && list.back() != ',';
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string v;
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "moonvale: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        long long n = 0;
        if (a == "--headless") o.headless = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            // An empty folder name must not quietly fall back to the player's own profile.
            if (o.dataDir.empty()) return BadValue(a, o.dataDir, "a folder");
        }
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
        else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseCount(v, 0, LLONG_MAX, o.seed)) return BadValue(a, v, "a whole number >= 0");
        } else if (a == "--autoplay") {
            if (!value(v)) return false;
            long long n = 0;
            if (!ParseCount(v, 0, INT_MAX, n)) return BadValue(a, v, "a whole number >= 0");
            o.autoplay = static_cast<int>(n);
        } else if (a == "--level") {
            if (!value(v)) return false;
            if (!mv::AutomationDriver::ParseInt(v, o.level) || o.level < 1) return BadValue(a, v, "a level number from 1");
        } else if (a == "--showcase") {
            if (!value(o.showcase)) return false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            if (!ParseWindow(v, o.windowW, o.windowH)) return BadValue(a, v, "WIDTHxHEIGHT with sides from 16 to 16384");
        } else if (a == "--bench-scene") {
            if (!value(o.bench.scenes)) return false;
            if (!ParseBenchScenes(o.bench.scenes)) return BadValue(a, o.bench.scenes, "a list of empty, reference");
        } else if (a == "--bench-frames") {
            if (!value(v)) return false;
            if (!ParseCount(v, 1, 10'000'000, n)) return BadValue(a, v, "a whole number from 1 to 10000000");
            o.bench.frames = static_cast<int>(n);
        } else if (a == "--bench-start-ns") {
            if (!value(v)) return false;
            if (!ParseCount(v, 0, LLONG_MAX, o.benchStartNs)) return BadValue(a, v, "a whole number of nanoseconds");
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfig)) return false;
            o.remoteConfigSet = true;
        } else if (a == "--report-server") {
            if (!value(o.reportServer)) return false;
            o.reportServerSet = true;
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
// A folder the store cannot write still starts the game (the store says so and keeps
// the changes in memory; the player sees the save-failed message).
bool OpenPrefs(const Options& o) {
    std::string error;
    const std::string dir = o.dataDir.empty() ? mv::PlayerPrefs::DefaultDataDir() : o.dataDir;
    if (!mv::PlayerPrefs::Open(dir, &error)) {
        std::fprintf(stderr, "moonvale: %s\n", error.c_str());
        return false;
    }
    mv::AutomationDriver::RegisterDumpSection("prefs", DumpPrefs);
    // A script run whose saves failed does not pass, even when every command did.
    mv::AutomationDriver::RegisterExitCheck("prefs", [] {
        const std::string why = mv::PlayerPrefs::SaveError();
        if (why.empty()) return std::string();
        const size_t left = mv::PlayerPrefs::UnsavedCount();
        return "the preference store could not save: " + why +
               (left ? " (" + std::to_string(left) + " changes not saved)" : " (saved on a later try)");
    });
    moonvale::ShowSaveFailuresToThePlayer();
    mv::DataFolder::Set(dir);
    return true;
}

// Where the local services keep their files and reach out to; what counts as online.
void SetUpServices(const Options& o) {
    mv::Reachability::SetHeadless(o.headless);
    // Under the driver a link is only recorded, so a script never leaves the game.
    mv::UrlOpener::SetRecordOnly(o.headless || !o.script.empty());
    if (o.remoteConfigSet) moonvale::ServicesConfig::SetRemoteConfigOverride(o.remoteConfig);
    if (o.reportServerSet) moonvale::ServicesConfig::SetReportServerOverride(o.reportServer);
}

// Lines still queued reach their files; requests still out are dropped.
void ShutDownServices() {
    mv::HttpClient::Shutdown();
    mv::LineWriter::Shutdown();
}

// Runs a script file ("-" for standard input) to its end; 0 when every line passed.
// --level N runs as the script's first command.
int RunScriptFile(const Options& o, mv::AutomationDriver& driver) {
    const std::string& script = o.script;
    if (o.level > 0) {
        std::string error;
        bool quit = false;
        if (!driver.Execute("level " + std::to_string(o.level), 0, error, quit)) {
            std::fprintf(stderr, "moonvale: --level %d: %s\n", o.level, error.c_str());
            return 1;
        }
    }
    if (script == "-") return driver.Run(std::cin, "<stdin>");
    std::error_code ec;
    // A folder or a device (/dev/zero) is no script: only a plain file is read.
    if (!std::filesystem::is_regular_file(script, ec)) {
        std::fprintf(stderr, "moonvale: the script %s is not a readable file\n", script.c_str());
        return 2;
    }
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "moonvale: cannot open script %s\n", script.c_str());
        return 2;
    }
    return driver.Run(in, script);
}

int RunHeadless(const Options& o) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; the mixer still runs
    mv::Haptics::SetDeviceAllowed(false);    // vibration requests are recorded, nothing rumbles
    mv::Engine engine;
    moonvale::RegisterContent();
    moonvale::RegisterBenchCommands(o.bench.frames);
    if (!o.bench.scenes.empty()) {
        // The bench scenes first; a script then measures the game in the same process.
        int rc = moonvale::RunBench(o.bench, [&engine] {
            engine.Tick(mv::Engine::kHeadlessStep);
            EndOfFrame();
        });
        if (rc || o.script.empty()) return rc;
    }
    mv::SceneManager::LoadSceneAsync(FirstScene(o));
    mv::AutomationDriver driver([&engine] {
        engine.Tick(mv::Engine::kHeadlessStep);
        EndOfFrame();
    });
    if (o.autoplay >= 0 && o.script.empty()) return moonvale::AutoPlayer::ForDriver(driver).Play(o.autoplay);
    if (o.script.empty()) {
        // No script: run a minute of game time and stop.
        driver.RunFrames(60 * 60);
        return 0;
    }
    return RunScriptFile(o, driver);
}

constexpr int kMainSceneIndex = 1;  // the lobby's scene


// One windowed frame: events, the game's frame, drawing, presentation.
struct WindowedFrame {
    mv::Window& window;
    mv::Engine& engine;
    mv::Renderer& renderer;
    bool firstDrawn = false;
    long long startNs = 0;
    bool mainDrawn = false;
    void operator()(float dt) {
        window.PumpEvents();
        mv::Input::SetScreenSize(window.drawableSize());
        engine.Tick(dt);
        if (!firstDrawn) StartupMark("first frame ticked");
        window.Swap();
        if (startNs > 0) PrintStartup();
        firstDrawn = true;
        EndOfFrame();
    }
    // With --bench-start-ns: when the first frame was drawn, and the first one
    // with the main scene loaded (the lobby ready, whatever the loading bar shows).
    void PrintStartup() {
        if (!firstDrawn) std::printf("startup: first frame drawn %.1f ms after exec\n", (WallNs() - startNs) / 1e6);
        if (!mainDrawn && mv::SceneManager::GetSceneByBuildIndex(kMainSceneIndex)) {
            std::printf("startup: main scene ready %.1f ms after exec\n", (WallNs() - startNs) / 1e6);
            mainDrawn = true;
        }
        std::fflush(stdout);
    }
};

int RunScript(const Options& o, WindowedFrame& frame) {
    // Scripts step a fixed 1/60 s a frame so runs are repeatable.
    mv::AutomationDriver driver([&frame] { frame(mv::Engine::kHeadlessStep); });
    return RunScriptFile(o, driver);
}

int RunLoop(WindowedFrame& frame) {
    mv::FrameLimiter limiter;
    float dt = mv::Engine::kHeadlessStep;
    while (!frame.window.quitRequested()) {
        frame(dt);
        dt = limiter.Wait(mv::Application::targetFrameRate());
    }
    return 0;
}

int RunWindowed(const Options& o) {
    std::string error;
    mv::WindowOptions wo;
    wo.width = o.windowW;
    wo.height = o.windowH;
    wo.vsync = o.bench.scenes.empty();  // measurements run unthrottled
    StartupMark("window asked");
    auto window = mv::Window::Open(wo, &error);
    StartupMark("window open");
    if (!window) {
        std::fprintf(stderr, "moonvale: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    {
        mv::Engine engine;  // destroyed before the window: the renderer frees GL objects
        // The sound device opens while the renderer starts and the first frames draw.
        engine.Module<mv::AudioSystem>().OpenInBackground();
        auto& renderer = engine.Module<mv::Renderer>();
        if (!renderer.Init(window->isGLES())) return 1;
        StartupMark("renderer ready");
        renderer.SetUiProvider([]() -> const mv::UiDrawList* {
            auto* ui = mv::Engine::Get().FindModule<mv::UiSystem>();
            return ui ? &ui->BuildDrawList() : nullptr;
        });
        renderer.SetWorldUiProvider([]() -> std::vector<mv::WorldUiList> {
            auto* ui = mv::Engine::Get().FindModule<mv::UiSystem>();
            return ui ? ui->BuildWorldDrawLists() : std::vector<mv::WorldUiList>{};
        });
        moonvale::RegisterContent();
        moonvale::RegisterBenchCommands(o.bench.frames);
        StartupMark("content registered");
        WindowedFrame frame{*window, engine, renderer, false, o.benchStartNs};
        // The bench scenes first; a script then measures the game in the same process.
        if (!o.bench.scenes.empty()) rc = moonvale::RunBench(o.bench, [&frame] { frame(mv::Engine::kHeadlessStep); });
        if (rc == 0 && (o.bench.scenes.empty() || !o.script.empty())) {
            mv::SceneManager::LoadSceneAsync(FirstScene(o));
            rc = o.script.empty() ? RunLoop(frame) : RunScript(o, frame);
        }
        if (!o.screenshot.empty() && !renderer.SaveScreenshot(o.screenshot)) {
            std::fprintf(stderr, "moonvale: cannot write screenshot %s\n", o.screenshot.c_str());
            rc = rc ? rc : 1;
        }
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    gStartNs = o.benchStartNs;
    StartupMark("main entered");
    if (!o.showcase.empty() && !moonvale::RegisterShowcase(o.showcase)) {
        std::fprintf(stderr, "moonvale: unknown showcase '%s' (known: %s)\n", o.showcase.c_str(),
                     moonvale::ShowcaseNames());
        return 2;
    }
    mv::Random::InitState(o.seed >= 0 ? static_cast<uint64_t>(o.seed) : std::random_device{}());
    moonvale::AutoPlayer::Seed() = o.seed >= 0 ? static_cast<uint64_t>(o.seed) : 0;
    moonvale::HouseAdNetwork::Configure(
        {.seed = o.seed >= 0 ? static_cast<uint64_t>(o.seed) : std::random_device{}(), .scripted = !o.script.empty()});
    if (!OpenPrefs(o)) return 3;
    SetUpServices(o);
    CatchStopSignals();
    int code = 0;
    try {
        code = o.headless ? RunHeadless(o) : RunWindowed(o);
    } catch (const StopSignalled&) {
        code = 0;  // as on quit
    }
    ShutDownServices();
    mv::AutomationDriver::UnregisterDumpSection("prefs");
    mv::AutomationDriver::UnregisterExitCheck("prefs");
    mv::PlayerPrefs::Close();
    return code;
}
