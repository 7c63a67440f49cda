// Per-frame cost of deriving the current level: the plain scan (a linear search
// of the profile per record) against the incremental one the game runs.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/progress/GameLevelManager.h"
#include "game/progress/PlayerProfile.h"

using namespace moonvale;

namespace {

struct Setup {
    mv::Engine engine;
    GameLevelManager* catalogue;
    PlayerProfile profile;
    explicit Setup(int n) {
        catalogue = mv::GameObject::Create("GameLevelManager")->AddComponent<GameLevelManager>();
        catalogue->dataLevel.levels.resize(n);
        for (int i = 0; i < n; ++i) catalogue->dataLevel.levels[i].ID = i + 1;
        catalogue->BuildIndex();
        // Every level known to the profile, all complete but the last.
        profile = PlayerProfile::New(1);
        for (int id = 2; id <= n; ++id) profile.UnlockLevel(id);
        for (int id = 1; id < n; ++id) profile.CompleteLevel(id);
    }
};

void BM_PlainScan(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.catalogue->PopulateLevelDataPlain(s.profile);
        benchmark::DoNotOptimize(s.catalogue->currentLevel());
    }
}

void BM_Incremental(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.catalogue->PopulateLevelData(s.profile);
        benchmark::DoNotOptimize(s.catalogue->currentLevel());
    }
}

// The frame after a win: the profile changed, so the scan runs again.
void BM_IncrementalAfterChange(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.profile.LoseGame(1);
        s.catalogue->PopulateLevelData(s.profile);
        benchmark::DoNotOptimize(s.catalogue->currentLevel());
    }
}

}  // namespace

BENCHMARK(BM_PlainScan)->Arg(60)->Arg(1000);
BENCHMARK(BM_Incremental)->Arg(60)->Arg(1000);
BENCHMARK(BM_IncrementalAfterChange)->Arg(60)->Arg(1000);
