#pragma once
// A level scene reached the way a player reaches it: the main scene, the
// profile moved on to level n, the lobby's play button, the role action won
// and closed, then frames until the line-up takes taps (StartGame).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/roles/ActionManager.h"
#include "game/ui/PopupGDPR.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/GameFixture.h"

namespace mvtest {

class LevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::Input::Reset();
        mv::Input::SetScreenSize({1080, 1920});
    }
    void TearDown() override {
        mv::Input::Reset();
        GameTest::TearDown();
    }

    // Every level below n complete and n unlocked: the catalogue's current level is n.
    void ReachLevel(int n) {
        moonvale::PlayerProfile& p = moonvale::IPlayerProgressManager::Instance->CurrentProfile();
        for (int id = 1; id < n; ++id) {
            p.UnlockLevel(id);
            p.CompleteLevel(id);
        }
        p.UnlockLevel(n);
        Frames(1);
        EXPECT_EQ(moonvale::IGameLevelManager::Instance->currentLevel(), n);
    }
    // The main scene, then level n's scene until taps count: through the
    // lobby's play button and the role action, or loaded straight from the
    // lobby by the game controller (as a revive loads it).
    moonvale::LobbyManager& Play(int n, bool viaPlayButton = true) {
        MainScene();
        ReachLevel(n);
        AnswerConsent();
        if (viaPlayButton) StartFromTheLobby();
        else moonvale::GameManager::Instance->LoadLevel();
        return UntilStartGame();
    }
    // A first launch's consent popup covers the lobby: answered first, as a player does.
    void AnswerConsent() {
        moonvale::PopupGDPR* consent = moonvale::GameManager::Instance->UiController()->popupGDPR.get();
        if (consent && consent->gameObject()->activeSelf()) consent->OnClickAgree();
    }
    moonvale::LobbyManager& UntilStartGame() {
        using moonvale::LobbyManager;
        for (int i = 0; i < 300 && !(LobbyManager::instance && LobbyManager::instance->StartGame); ++i) Frames(1);
        EXPECT_TRUE(LobbyManager::instance && LobbyManager::instance->StartGame);
        return *LobbyManager::instance;
    }
    // The lobby's play button, the role action won, then its close: the level scene loads.
    void StartFromTheLobby() {
        using moonvale::ActionManager;
        moonvale::UiMainLobby* lobby = moonvale::GameManager::Instance->UiController()->UiMainLobby.get();
        ASSERT_NE(lobby, nullptr);
        AnswerConsent();
        lobby->BtnPlay()->onClick.Invoke();
        for (int i = 0; i < 120 && !ActionManager::manager; ++i) Frames(1);
        ASSERT_NE(ActionManager::manager, nullptr) << "no role action";
        Frames(1);
        ActionManager::manager->EndAction(true);
        mv::GameObject* close = mv::GameObject::Find("WinClose");
        ASSERT_NE(close, nullptr) << "no result panel";
        close->GetComponent<mv::Button>()->onClick.Invoke();
    }
};

}  // namespace mvtest
