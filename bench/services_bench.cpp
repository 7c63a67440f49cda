// What the main thread pays for one analytics event (the line itself is written
// by the line-writer thread), against an empty call and against formatting the
// same line alone; and what the connectivity guard's check costs the frame it
// runs in, against the same frame with the guard idle between checks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LineWriter.h"
#include "engine/platform/Reachability.h"
#include "game/core/GamePause.h"
#include "game/services/AnalyticsPlatform.h"
#include "game/ui/PopupNoInternet.h"

namespace {

// A data folder of its own for the run, removed afterwards.
struct ScratchFolder {
    std::string path = (std::filesystem::temp_directory_path() / "moonvale-bench-XXXXXX").string();
    bool ok = mkdtemp(path.data()) != nullptr;
    ScratchFolder() {
        if (ok) mv::DataFolder::Set(path);
        moonvale::AnalyticsPlatform::Reset();
    }
    ~ScratchFolder() {
        mv::LineWriter::Flush();
        mv::DataFolder::Set("");
        if (ok) std::filesystem::remove_all(path);
    }
};

constexpr int kEvents = 1000;  // a burst, as a busy moment of play sends them

// The baseline: a call the compiler may not remove, doing nothing.
[[gnu::noinline]] void EmptyCall(int level) { benchmark::DoNotOptimize(level); }

void BM_EmptyCall(benchmark::State& state) {
    int level = 0;
    for (auto _ : state) EmptyCall(++level);
}

void BM_AnalyticsLineAlone(benchmark::State& state) {
    int level = 0;
    for (auto _ : state) {
        nlohmann::ordered_json line;
        line["time"] = moonvale::AnalyticsPlatform::TimeStamp();
        line["event"] = "level_start";
        line["params"] = {{"level", ++level}};
        benchmark::DoNotOptimize(line.dump());
    }
}

void BM_AnalyticsEvent(benchmark::State& state) {
    ScratchFolder folder;
    if (!folder.ok) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int level = 0;
    for (auto _ : state) moonvale::AnalyticsPlatform::LogEvent("level_start", {{"level", ++level}});
}

// A headless engine holding one connectivity guard (with its panel child) that asks
// the OS, as a windowed run does, every `interval` seconds.
struct GuardFrame {
    std::unique_ptr<mv::Engine> engine;
    explicit GuardFrame(float interval) {
        mv::Debug::SetEcho(false);
        mv::Reachability::SetHeadless(false);
        mv::Reachability::SetOverride(std::nullopt);
        engine = std::make_unique<mv::Engine>();
        auto* root = mv::GameObject::Create("PopupNoInternet");
        mv::GameObject::Create("PanelNoInternet")->transform().SetParent(&root->transform());
        root->AddComponent<moonvale::PopupNoInternet>()->interval = interval;
        engine->RunFrames(2);  // past the first frame's starts and first check
    }
    ~GuardFrame() {
        engine.reset();
        moonvale::GamePause::Clear();
    }
};

// Baseline: the guard counts time and does not check (the next check is far off).
void BM_GuardIdleFrame(benchmark::State& state) {
    GuardFrame frame(1e9f);
    for (auto _ : state) frame.engine->Tick(mv::Engine::kHeadlessStep);
}

// The guard checks on every frame: the remote flag, the OS's interfaces, the panel.
void BM_GuardCheckFrame(benchmark::State& state) {
    GuardFrame frame(0.f);
    for (auto _ : state) frame.engine->Tick(mv::Engine::kHeadlessStep);
    state.counters["online"] = mv::Reachability::OsReachable() ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_EmptyCall)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyticsLineAlone)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyticsEvent)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardCheckFrame)->Unit(benchmark::kMicrosecond);
