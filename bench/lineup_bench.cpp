// What a level costs to open: from the game controller's LoadLevel to the game
// state IN_GAME (the night village and its navigation mesh, the line-up
// spawned and dressed, the HUD), for both maps, against loading the reference
// measurement scene into the same running game in the same run. The unload
// after each build is left out of the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "content/BenchScene.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"

using namespace moonvale;

namespace {

constexpr int kReferenceIndex = 900;
constexpr int kMaxFrames = 600;

// The whole game booted headless into its lobby, the profile at level n.
struct GameRun {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("moonvale-lineup-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<mv::Engine> engine;

    explicit GameRun(int level) {
        mv::Debug::SetEcho(false);
        std::filesystem::create_directories(dir);
        mv::PlayerPrefs::Open(dir.string());
        mv::PlayerPrefs::DeleteAll();
        mv::Reachability::SetHeadless(true);
        engine = std::make_unique<mv::Engine>();
        mv::SceneManager::ClearRegistry();
        RegisterScenes();
        mv::SceneManager::RegisterScene(kReferenceIndex, "reference", [](mv::Scene&) { BuildBenchScene("reference"); });
        mv::SceneManager::LoadSceneAsync(1);
        Until([] { return GameManager::Instance && IPlayerProgressManager::Instance && IGameLevelManager::Instance; });
        PlayerProfile& p = IPlayerProgressManager::Instance->CurrentProfile();
        for (int id = 1; id < level; ++id) {
            p.UnlockLevel(id);
            p.CompleteLevel(id);
        }
        p.UnlockLevel(level);
        engine->RunFrames(3);
    }
    ~GameRun() {
        engine.reset();
        mv::SceneManager::ClearRegistry();
        mv::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    template <class Done>
    bool Until(Done done) {
        for (int i = 0; i < kMaxFrames; ++i) {
            if (done()) return true;
            engine->Tick(mv::Engine::kHeadlessStep);
        }
        return done();
    }
    static bool Loaded(int buildIndex) { return mv::SceneManager::GetSceneByBuildIndex(buildIndex) != nullptr; }
    void Unload(int buildIndex, benchmark::State& state) {
        mv::SceneManager::UnloadSceneAsync(buildIndex);
        if (!Until([&] { return !Loaded(buildIndex); })) state.SkipWithError("the scene did not unload");
    }
};

// The reference scene loaded into the running game, through its first frame.
void BM_ReferenceSceneBuild(benchmark::State& state) {
    GameRun run(1);
    for (auto _ : state) {
        mv::SceneManager::LoadSceneAsync(kReferenceIndex, mv::LoadSceneMode::Additive);
        if (!run.Until([] { return GameRun::Loaded(kReferenceIndex); })) {
            state.SkipWithError("the reference scene did not load");
            break;
        }
        run.engine->Tick(mv::Engine::kHeadlessStep);  // its objects' first Start and Update
        state.PauseTiming();
        run.Unload(kReferenceIndex, state);
        state.ResumeTiming();
    }
}

// Level n's map from LoadLevel until the game is in play.
void BM_LevelBuildToInGame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    GameRun run(level);
    SceneInGame map;
    if (!IGameLevelManager::Instance->TryGetMapInfoFromLevel(level, map)) {
        state.SkipWithError("no map for the level");
        return;
    }
    GameFSM* fsm = GameManager::Instance->GameStateController();
    for (auto _ : state) {
        GameManager::Instance->LoadLevel();
        // The new scene's line-up registers (the state drops to LOBBY) and then sets the game up.
        const bool inGame = run.Until([&] {
            return LobbyManager::instance && GameRun::Loaded(map.buildIndex) &&
                   fsm->CurrentGameState == GameState::IN_GAME;
        });
        state.PauseTiming();
        if (!inGame) {
            state.SkipWithError("the level never reached IN_GAME");
            break;
        }
        run.Unload(map.buildIndex, state);
        fsm->ChangeState(GameState::LOBBY);
        state.ResumeTiming();
    }
    state.SetLabel(map.buildIndex == 4 ? "move-around map" : "side-step map");
}

}  // namespace

BENCHMARK(BM_ReferenceSceneBuild)->Unit(benchmark::kMillisecond);
// Level 6 plays the move-around map, level 3 the side-step one.
BENCHMARK(BM_LevelBuildToInGame)->Arg(6)->Arg(3)->Unit(benchmark::kMillisecond);
