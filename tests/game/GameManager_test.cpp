// The game controller over the real main scene.
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/FSMAction.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// Runs the game controller in the real main scene and checks its start-up, level loading,
// end-of-level results and the cosmetics it picks. Tests move the controller's state machine
// directly or through level calls, then read the state by number: 0 is the lobby, 1 in game and 2
// the end of a level. Saved preferences have to be written before MainScene, since the controller
// reads them while it starts. A counting action added to the in-game state shows whether frame
// hooks reach it.
class CountingAction : public FSMAction {
public:
    using FSMAction::FSMAction;
    int updates = 0, lates = 0, fixeds = 0;
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lates; }
    void OnFixedUpdate() override { ++fixeds; }
};

class GameManagerTest : public mvtest::GameTest {
protected:
    // Instance is set once the main scene has been created, so these helpers may be used only
    // after MainScene.
    GameManager& Gm() { return *GameManager::Instance; }
    GameFSM& Fsm() { return *Gm().GameStateController(); }
    int State() { return Fsm().GetCurrentState(); }
};

TEST_F(GameManagerTest, CreationSwitchesTheLogOffAndSetsSixtyFps) {
    MainScene();
    EXPECT_FALSE(mv::Debug::LogEnabled());
    EXPECT_EQ(mv::Application::targetFrameRate(), 60);
    EXPECT_EQ(Fsm().CurrentState(), nullptr);  // until a level scene registers
    EXPECT_EQ(Gm().CurrentLevel(), 1);
}

TEST_F(GameManagerTest, DelayedEndgameWithZeroEndsOnTheNextFrame) {
    MainScene();
    Fsm().ChangeState(GameState::IN_GAME);
    Gm().DelayedEndgame(LevelResult::Lose, 0);
    // Even a delay of zero does not end the level inside the call; the state changes during the
    // following frame.
    EXPECT_EQ(State(), 1);
    Frames(1);
    EXPECT_EQ(State(), 2);
}

TEST_F(GameManagerTest, LoadingLevelStopsFrameHooksButNotTheGiftCoolDown) {
    MainScene();
    // A level scene without a line-up never registers: the level stays loading.
    mv::SceneManager::RegisterScene(4, "EmptyMap", [](mv::Scene&) {});
    auto* counter = new CountingAction(Fsm().inGameState);
    Fsm().inGameState->AddAction(counter);
    Fsm().ChangeState(GameState::IN_GAME);
    Gm().LoadLevel();  // level 1: the move-around map, build index 4
    ASSERT_TRUE(Gm().IsLevelLoading());
    // Makes the state that holds the counter current, so that a count of zero comes from the
    // loading flag and not from some other state being active.
    Fsm().ChangeState(GameState::IN_GAME);
    // The call counter is static and keeps its value between tests, so the check uses the
    // difference: five frames add five calls, even while loading.
    int gifts = UiMainLobby::coolDownGiftCalls;
    Frames(5);
    EXPECT_EQ(counter->updates + counter->lates + counter->fixeds, 0);
    EXPECT_EQ(UiMainLobby::coolDownGiftCalls, gifts + 5);
    // Registration resumes the hooks.
    Gm().RegisterLevelManager(nullptr);
    EXPECT_FALSE(Gm().IsLevelLoading());
    Fsm().ChangeState(GameState::IN_GAME);
    Frames(1);
    EXPECT_EQ(counter->updates, 1);
    EXPECT_EQ(counter->lates, 1);
}

TEST_F(GameManagerTest, FirstEndOfLevelResultWins) {
    MainScene();
    Gm().LoadLevel();
    Frames(3);  // the level scene registers and sets the game up
    ASSERT_EQ(State(), 1);
    LobbyManager::Endgame(LevelResult::Win);
    // Both requests arrive before a frame has run. The first result is kept and the second is only
    // logged.
    LobbyManager::Endgame(LevelResult::Lose);
    EXPECT_TRUE(mv::Debug::Contains(
        "Level has already ended with result $Win but another request for result $Lose is still being sent!"));
    Frames(2);
    EXPECT_EQ(State(), 2);
    EXPECT_EQ(Gm().CurrentResult(), LevelResult::Win);
    auto& profile = IPlayerProgressManager::Instance->CurrentProfile();
    // The win completes level 1 and unlocks level 2. A loss count of 0 shows that the late Lose
    // left nothing in the profile.
    EXPECT_EQ(profile.FindLevel(1)->state, LevelState::Complete);
    EXPECT_EQ(profile.FindLevel(2)->state, LevelState::Unlock);
    EXPECT_EQ(profile.CoutLose(1), 0);
}

TEST_F(GameManagerTest, InvalidLevelSceneLogsAndReturnsToLobby) {
    MainScene();
    Level* level = nullptr;
    IGameLevelManager::Instance->TryGetLevelData(1, level);
    level->IDScene = 99;  // no map: the progression record's fallback build index 3 is used
    // A build without level scenes: 0, 1 and 2 only.
    mv::SceneManager::ClearRegistry();
    // Indexes 0 to 2 return as empty scenes, so the fallback index 3 lies just past the last
    // registered one.
    for (int i = 0; i < 3; ++i) mv::SceneManager::RegisterScene(i, "S" + std::to_string(i), [](mv::Scene&) {});
    Gm().LoadLevel();
    EXPECT_TRUE(mv::Debug::Contains("No valid scene is found! \nFailed build index: 3"));
    EXPECT_EQ(State(), 0);
    // A failed load must clear the loading flag too, because frame hooks stay stopped while it is
    // set.
    EXPECT_FALSE(Gm().IsLevelLoading());
}

TEST_F(GameManagerTest, VerdictPhaseByLevel) {
    struct Case {
        int level;
        int minRoundAsk, maxRoundAsk;  // out of 3000 draws
    };
    // Level 1 never draws RoundAsk and level 2 always does. For levels 3 and 40 the bounds lie 100
    // either side of 2000, two thirds of 3000 draws; the standard deviation is about 26, so the
    // band is nearly four deviations wide on each side.
    for (Case c : {Case{1, 0, 0}, Case{2, 3000, 3000}, Case{3, 1900, 2100}, Case{40, 1900, 2100}}) {
        // A fixed seed for each level (12, 13, 14 and 51) makes the counts the same on each run.
        mv::Random::InitState(11 + c.level);
        int roundAsk = 0;
        for (int i = 0; i < 3000; ++i) roundAsk += GameManager::ChooseVerdictPhase(c.level) == VerdictPhase::RoundAsk;
        EXPECT_GE(roundAsk, c.minRoundAsk) << "level " << c.level;
        EXPECT_LE(roundAsk, c.maxRoundAsk) << "level " << c.level;
    }
}

TEST_F(GameManagerTest, FreshInstallShowsDefaultCosmeticsAndUnlocksItemZero) {
    MainScene();
    auto& store = *PlayerDataManager::Instance;
    EXPECT_EQ(Gm().Circle, Gm().DefaultCircle);
    EXPECT_EQ(Gm().Skin, DataTextureSkin::PictureOf(Gm().DefaultSkin.get()));
    EXPECT_EQ(Gm().Skin->name(), "Skin0");
    EXPECT_EQ(Gm().Eye, Gm().DefaultEye);
    EXPECT_EQ(Gm().Mouth, Gm().DefaultMouth);
    for (auto kind : {TypeEquipment::Circle, TypeEquipment::Skin, TypeEquipment::Eye, TypeEquipment::Mouth}) {
        // The default look is recorded as item 0 of each of these four kinds, both unlocked and
        // equipped.
        EXPECT_TRUE(store.GetUnlockSkin(kind, 0));
        EXPECT_EQ(store.GetIdEquipSkin(kind), 0);
    }
    // Hats have no default: the equipped id stays at -1, meaning none.
    EXPECT_EQ(store.GetIdEquipSkin(TypeEquipment::Hat), -1);
}

TEST_F(GameManagerTest, EquippedCircleShowsOnlyWithTwoOrMoreUnlocked) {
    // One circle unlocked and equipped: still the default.
    mv::PlayerPrefs::SetInt("DataTypeSkinCircle3", 1);
    mv::PlayerPrefs::SetInt("DataEquipSkinCircle", 3);
    MainScene();
    EXPECT_EQ(Gm().countCircle, 1);
    EXPECT_EQ(Gm().Circle, Gm().DefaultCircle);
    // The saved choice of 3 is overwritten with 0, so the store agrees with the default circle on
    // show.
    EXPECT_EQ(PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::Circle), 0);
}

TEST_F(GameManagerTest, TwoUnlockedCirclesShowTheEquippedIcon) {
    // Circle 0 is the one difference from the test above. It brings the count to 2, and the
    // equipped circle 3 is now honoured.
    mv::PlayerPrefs::SetInt("DataTypeSkinCircle0", 1);
    mv::PlayerPrefs::SetInt("DataTypeSkinCircle3", 1);
    mv::PlayerPrefs::SetInt("DataEquipSkinCircle", 3);
    MainScene();
    EXPECT_EQ(Gm().countCircle, 2);
    ASSERT_TRUE(Gm().Circle);
    EXPECT_EQ(Gm().Circle->name, "Circle3");
}

}  // namespace
