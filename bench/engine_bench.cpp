// Engine frame costs and the preference store's write-through cost.
// Compare each case against BM_EmptyFrame of the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace mv;

namespace {
constexpr int kObjects = 1000;

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::deltaTime() * 90.f; }
};
struct Counter : Component {
    int frames = 0;
    void Update() override { ++frames; }
};
struct Inert : Component {};

struct Waiter : Component {
    Routine Idle() {
        while (true) co_await Wait(100.f);
    }
};

std::unique_ptr<Engine> QuietEngine() {
    Debug::SetEcho(false);
    auto e = std::make_unique<Engine>();
    e->RunFrames(2);  // past the first frame's starts
    return e;
}

void RunFrames(benchmark::State& state, Engine& engine) {
    for (auto _ : state) engine.Tick(Engine::kHeadlessStep);  // one iteration = one frame
}
}  // namespace

static void BM_EmptyFrame(benchmark::State& state) {
    auto engine = QuietEngine();
    RunFrames(state, *engine);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// 1,000 objects of three components: two with an Update, one without.
static void BM_Frame1000Objects(benchmark::State& state) {
    auto engine = QuietEngine();
    for (int i = 0; i < kObjects; ++i) {
        auto* go = GameObject::Create("Object" + std::to_string(i));
        go->AddComponent<Spinner>();
        go->AddComponent<Counter>();
        go->AddComponent<Inert>();
    }
    engine->RunFrames(2);
    RunFrames(state, *engine);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// 1,000 routines, each waiting 100 s of game time, on 1,000 objects.
static void BM_Frame1000WaitingRoutines(benchmark::State& state) {
    auto engine = QuietEngine();
    for (int i = 0; i < kObjects; ++i) {
        auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Idle());
    }
    engine->RunFrames(2);
    RunFrames(state, *engine);
    state.counters["running"] = static_cast<double>(engine->Module<RoutineScheduler>().runningCount());
}
BENCHMARK(BM_Frame1000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// One durable set followed by one get; repeated runs give the median.
static void BM_PrefsSetThenGet(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "moonvale-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string error;
    if (!PlayerPrefs::Open(dir, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("Key" + std::to_string(i), i);  // a realistic table
    const std::string key = "GOLD";
    int value = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt(key, ++value);
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(key));
    }
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetThenGet)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
