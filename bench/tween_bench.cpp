// Cost of the tween phase: frames of an empty engine against frames with 200
// running float tweens (and with sequences), in the same run. The frame counter
// "allocs" counts heap allocations per frame (the tween phase should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<long> g_allocs{0};
}

// The counting operator new below hands out malloc memory; GCC cannot see that
// the matching delete frees it, once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace mv;

struct World {
    World() {
        Debug::SetEcho(false);
        engine = std::make_unique<Engine>();
        target = GameObject::Create("Target");
    }
    std::unique_ptr<Engine> engine;
    GameObject* target = nullptr;
    std::vector<float> values = std::vector<float>(512, 0.f);
};

// Endless yoyo tweens, so every frame of the run has them all playing.
void AddFloatTweens(World& w, int count) {
    for (int i = 0; i < count; ++i) {
        float* v = &w.values[i];
        Tweens::To<float>(
            w.target, [v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.01f * i)
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void AddSequences(World& w, int count) {
    for (int i = 0; i < count; ++i) {
        float* a = &w.values[2 * i];
        float* b = &w.values[2 * i + 1];
        auto seq = Tweens::Sequence();
        seq.Append(Tweens::To<float>(
                       w.target, [a] { return *a; }, [a](float x) { *a = x; }, 1.f, 0.3f))
            .Join(Tweens::To<float>(
                w.target, [b] { return *b; }, [b](float x) { *b = x; }, 2.f, 0.2f))
            .AppendInterval(0.1f)
            .AppendCallback([] {})
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void RunFrames(benchmark::State& state, World& w) {
    w.engine->RunFrames(10);  // warm: pools, lists and caches settle
    const long before = g_allocs.load();
    for (auto _ : state) {
        w.engine->Tick(Engine::kHeadlessStep);
        benchmark::DoNotOptimize(w.values.data());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocs.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_EmptyFrame(benchmark::State& state) {
    World w;
    RunFrames(state, w);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithFloatTweens(benchmark::State& state) {
    World w;
    Tweens::SetCapacity(200, 125);
    AddFloatTweens(w, static_cast<int>(state.range(0)));
    RunFrames(state, w);
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(200)->Arg(400);

void BM_FrameWithSequences(benchmark::State& state) {
    World w;
    Tweens::SetCapacity(250, 125);
    AddSequences(w, static_cast<int>(state.range(0)));
    RunFrames(state, w);
}
BENCHMARK(BM_FrameWithSequences)->Arg(125);

// Making and finishing tweens: the pool recycles its records.
void BM_CreateAndFinish200(benchmark::State& state) {
    World w;
    Tweens::SetCapacity(200, 0);
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) Tweens::Value(w.target, 0.f, 1.f, 0.f, [](float) {});
        w.engine->Tick(Engine::kHeadlessStep);
    }
}
BENCHMARK(BM_CreateAndFinish200);

}  // namespace
