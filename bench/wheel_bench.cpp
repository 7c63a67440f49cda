// The lucky wheel's headless frame while it turns, against the lobby's frame
// it opens over, both on the real main scene in one process: each repetition
// times a stretch of lobby frames, opens the wheel, starts a spin and times a
// stretch of its frames (all within the three-second turn), then lets the spin
// end untimed and closes the wheel. The figure is the wheel's frame; the
// counters give both frames and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "content/scenes/Scenes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/economy/LuckyWheel.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/ui/UiController.h"

using namespace moonvale;

namespace {

constexpr int kTimedFrames = 60;  // one second of frames: well inside the turn

struct MainSceneRun {
    std::filesystem::path dir;
    std::unique_ptr<mv::Engine> engine;
    UiController* ui = nullptr;
    MainSceneRun() {
        mv::Debug::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("moonvale-wheel-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        mv::PlayerPrefs::Open(dir.string());
        mv::PlayerPrefs::DeleteAll();
        mv::SceneManager::ClearRegistry();
        engine = std::make_unique<mv::Engine>();
        RegisterScenes();
        mv::SceneManager::LoadSceneAsync(1);
        engine->RunFrames(240);  // past the load and the loading screen's fade
        ui = GameManager::Instance ? GameManager::Instance->UiController() : nullptr;
    }
    ~MainSceneRun() {
        engine.reset();
        mv::SceneManager::ClearRegistry();
        mv::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    double TimeFrames(int n) {
        const auto start = std::chrono::steady_clock::now();
        engine->RunFrames(n);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
    }
};

void BM_WheelSpinFrameOverLobby(benchmark::State& state) {
    MainSceneRun run;
    LuckyWheel* wheel = run.ui ? run.ui->luckyWheel.get() : nullptr;
    if (!wheel) {
        state.SkipWithError("no lucky wheel in the main scene");
        return;
    }
    double lobbyTotal = 0, wheelTotal = 0;
    for (auto _ : state) {
        const double lobby = run.TimeFrames(kTimedFrames);
        wheel->Show(true, true);
        wheel->StartRotateWheel(false);
        const double spinning = run.TimeFrames(kTimedFrames);
        if (!wheel->IsRotating()) {
            state.SkipWithError("the spin ended inside the timed frames");
            return;
        }
        for (int i = 0; i < 600 && wheel->IsRotating(); ++i) run.engine->RunFrames(1);
        run.engine->RunFrames(30);
        if (run.ui->PopupRewardEndGame && run.ui->PopupRewardEndGame->IsShow()) run.ui->PopupRewardEndGame->Show(false, true);
        wheel->Show(false, false);
        run.engine->RunFrames(10);
        state.SetIterationTime(spinning);
        lobbyTotal += lobby;
        wheelTotal += spinning;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["lobby_us"] = lobbyTotal / n * 1e6;
    state.counters["wheel_us"] = wheelTotal / n * 1e6;
    state.counters["wheel_over_lobby"] = lobbyTotal > 0 ? wheelTotal / lobbyTotal : 0;
}

}  // namespace

// Each repetition runs some 400 frames for 120 timed ones: a fixed count keeps the run short.
BENCHMARK(BM_WheelSpinFrameOverLobby)->UseManualTime()->Iterations(12)->Unit(benchmark::kMicrosecond);
