// The measurement scenes headless: a whole frame of game logic with the UI's
// draw list built (what a renderer would ask for), the reference scene against
// the empty one in the same run, and the draw list alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/BenchScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"

namespace {

struct SceneRun {
    std::unique_ptr<mv::Engine> engine;
    explicit SceneRun(const std::string& name) {
        mv::Debug::SetEcho(false);
        mv::SceneManager::ClearRegistry();
        engine = std::make_unique<mv::Engine>();
        mv::SceneManager::RegisterScene(900, name, [name](mv::Scene&) { moonvale::BuildBenchScene(name); });
        mv::SceneManager::LoadScene(900);
        engine->RunFrames(30);  // past the load and the first frame's starts
    }
    ~SceneRun() {
        engine.reset();
        mv::SceneManager::ClearRegistry();
    }
    mv::UiSystem& ui() { return engine->Module<mv::UiSystem>(); }
};

void Frames(benchmark::State& state, const std::string& scene) {
    SceneRun run(scene);
    for (auto _ : state) {
        run.engine->Tick(mv::Engine::kHeadlessStep);
        benchmark::DoNotOptimize(run.ui().BuildDrawList().vertices.data());
    }
}

void BM_EmptySceneFrame(benchmark::State& state) { Frames(state, "empty"); }
void BM_ReferenceSceneFrame(benchmark::State& state) { Frames(state, "reference"); }

// The draw list alone with nothing changed since the last one (what a cache can save).
void BM_ReferenceDrawList(benchmark::State& state) {
    SceneRun run("reference");
    for (auto _ : state) benchmark::DoNotOptimize(run.ui().BuildDrawList().vertices.data());
}

}  // namespace

BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceDrawList)->Unit(benchmark::kMicrosecond);
