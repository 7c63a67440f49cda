#pragma once
// A fresh engine and an empty preference store in a temporary folder per test;
// MainScene() loads the real main scene with the game's scenes registered.
#include <filesystem>
#include <random>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GamePause.h"
#include "game/investigation/LobbyManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/MevaltAdManager.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/EngineFixture.h"

namespace mvtest {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataDir = std::filesystem::temp_directory_path() / ("moonvale-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dataDir);
        ASSERT_TRUE(mv::PlayerPrefs::Open(dataDir.string()));
        mv::PlayerPrefs::DeleteAll();
        moonvale::UiMainLobby::coolDownGiftCalls = 0;
        moonvale::LobbyManager::accusation = {};
        // Tests play like headless runs: online, and no pause left over from another test.
        mv::Reachability::SetHeadless(true);
        mv::Reachability::SetOverride(std::nullopt);
        moonvale::GamePause::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        mv::PlayerPrefs::Close();
        std::filesystem::remove_all(dataDir);
        mv::Debug::SetLogEnabled(true);
    }
    void MainScene() {
        moonvale::RegisterScenes();
        mv::SceneManager::LoadSceneAsync(1);
        Frames(3);
    }
    // The ads started as the start scene starts them, every format filled at
    // `fill` (and, above 0, loaded).
    void StartAds(float fill = 1.f) {
        moonvale::MevaltAdManager::Init();
        AdsFill(fill);
    }
    void AdsFill(float fill) {
        moonvale::HouseAdNetwork& net = moonvale::HouseAdNetwork::Get();
        for (moonvale::AdSlot slot : moonvale::kAdSlots) net.SetFill(slot, fill);
        net.Load(moonvale::AdSlot::Interstitial);
        for (int i = 0; i < 600 && fill > 0.f; ++i) {
            if (net.IsAvailable(moonvale::AdSlot::Rewarded) && net.IsAvailable(moonvale::AdSlot::Interstitial)) break;
            Frames(1);
        }
        Frames(2);  // the availability events arrive
    }
    // Runs the full-screen ad on screen to its end and closes it: a video pays then.
    void WatchAd() {
        moonvale::HouseAdNetwork& net = moonvale::HouseAdNetwork::Get();
        ASSERT_TRUE(net.showing()) << "no ad on screen";
        for (int i = 0; i < 900 && !net.showing()->complete; ++i) Frames(1);
        ASSERT_TRUE(net.showing()->complete);
        net.Close();
        Frames(2);  // the reward and close events arrive
    }
    std::filesystem::path dataDir;
};

}  // namespace mvtest
