// The lobby, its captions, the top bar and the tutorial overlay over the real
// main scene.
#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "content/LevelCommands.h"
#include "engine/automation/AutomationDriver.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppEvents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectQuery.h"
#include "game/investigation/UITutorial.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IGameplayManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/PlayerProfile.h"
#include "game/progress/Profile.h"
#include "game/shop/ShopCharacter.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiTop.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// Loads the real main scene, calls the lobby, top bar and tutorial overlay directly, and reads
// back their texts, visibility and positions. State that must already exist at load, such as a
// stored profile or coin count, goes into PlayerPrefs before MainScene(). After that the helpers
// reach the live objects through GameManager, so they work only once the scene is up. Animations
// and delays move on as frames are run, so a test that expects movement passes time with Seconds()
// or Frames() before it looks. Several tests first put an object into the opposite state, so that
// the check proves a change and not a default.
class LobbyTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it is set before the base SetUp. The
        // last argument replaces a value already in the environment, and no sound device is
        // needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        GameTest::SetUp();
    }
    // Counts 60 frames to a second. Rounding keeps a product that lands just under a whole number
    // from losing a frame: 0.55 s gives 33 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.f))); }
    // Ui() and the two helpers below it dereference without a check, so MainScene() has to come
    // first.
    UiController& Ui() { return *GameManager::Instance->UiController(); }
    UiMainLobby& Lobby() { return *Ui().UiMainLobby; }
    UITutorial& Tutorial() { return *Ui().uITutorial; }
    static int ButtonSounds() {
        // Counts plays by clip name. A clip with no entry counts as 0, and tests compare with an
        // earlier reading, so sounds played during loading do not matter.
        const auto& counts = SoundManager::Instance()->OneShotCounts();
        auto it = counts.find("AudioClickBtn");
        return it == counts.end() ? 0 : it->second;
    }
    static glm::vec2 At(const mv::Ref<mv::GameObject>& go) { return mv::RectTransform::Of(go.get())->anchoredPosition; }
    // Reads the object's own flag and not its parents', so an object switched on under a hidden
    // parent still counts as shown. Null counts as hidden.
    static bool Shown(const mv::GameObject* go) { return go && go->activeSelf(); }
    template <class T>
    static bool Shown(const mv::Ref<T>& c) {
        // The same test for a reference to a component: the flag is the one on the game object
        // that carries it.
        return c && c->gameObject()->activeSelf();
    }
    // The stored profile: levels 1..complete won, the next one unlocked.
    static void StoreProfile(int complete) {
        // StoreProfile(200) writes 201 entries: ids 1 to 200 with state 1, then id 201 with state
        // 0. The scene picks the profile up as it loads, so this is called before MainScene().
        nlohmann::json list = nlohmann::json::array();
        for (int id = 1; id <= complete; ++id) list.push_back({{"idLevel", id}, {"state", 1}, {"countLose", 0}});
        list.push_back({{"idLevel", complete + 1}, {"state", 0}, {"countLose", 0}});
        mv::PlayerPrefs::SetString("playerData", nlohmann::json{{"Dollar", 0}, {"ListLevel", list}}.dump());
    }
};

TEST_F(LobbyTest, InitShowsTheLobbyAndResetsAPlayFaceTinted) {
    MainScene();
    UiMainLobby& lobby = Lobby();
    ASSERT_TRUE(lobby.IsShow());
    // From here to ShowLevel(true) everything Init() should reset is put wrong on purpose: a
    // tinted, half-transparent play button, a visible hand, hidden buttons and map, an open
    // loading screen and the in-level caption.
    lobby.btnPlay->color = {1.f, 0.2f, 0.2f, 0.5f};
    lobby.Hand->SetActive(true);
    lobby.btnSkin->gameObject()->SetActive(false);
    lobby.MapImage->SetActive(false);
    Ui().OpenLoading(true);
    lobby.ShowLevel(true);
    lobby.Init();
    // Opaque white, so the alpha of 0.5 has to be restored along with the tint.
    EXPECT_EQ(lobby.btnPlay->color, glm::vec4(1.f));
    EXPECT_FALSE(Shown(lobby.Hand.get()));
    EXPECT_TRUE(Shown(lobby.btnSkin));
    EXPECT_TRUE(Shown(lobby.btnHide));
    EXPECT_TRUE(Shown(lobby.btnSetting));
    EXPECT_TRUE(Shown(lobby.MapImage.get()));
    EXPECT_FALSE(Shown(Ui().Loading.get()));
    // Init() swaps the captions: the one ShowLevel(true) brought up goes, and the lobby's own is
    // shown.
    EXPECT_FALSE(Shown(lobby.CurrentLevel.get()));
    EXPECT_TRUE(Shown(lobby.currentLevelLobby));
    // The gift stand-in always has a gift ready.
    EXPECT_TRUE(Shown(lobby.btnGift));
    EXPECT_FALSE(Shown(lobby.GiftBtnOff.get()));
    // The village and its camera come with the lobby.
    EXPECT_TRUE(Shown(lobby.LobbyStage.get()));
    EXPECT_EQ(mv::VirtualCamera::Live(), lobby.LobbyStage->GetComponentInChildren<mv::VirtualCamera>());
    // A missing clip reads as an empty name, so the check fails with a readable message instead of
    // crashing on a null clip.
    EXPECT_EQ(SoundManager::Instance()->bgMusic->clip ? ClipBaseName(SoundManager::Instance()->bgMusic->clip) : "",
              "AudiosLobby");
}

TEST_F(LobbyTest, CaptionsNameTheProfilesLastLevel) {
    MainScene();
    UiMainLobby& lobby = Lobby();
    // Held by reference, so the assignments below replace the profile the lobby itself reads.
    PlayerProfile& profile = IPlayerProgressManager::Instance->CurrentProfile();
    Level* first = nullptr;
    Level* third = nullptr;
    ASSERT_TRUE(IGameLevelManager::Instance->TryGetLevelData(1, first));
    ASSERT_TRUE(IGameLevelManager::Instance->TryGetLevelData(3, third));
    // The roles are written into the catalogue's own records, so the expected titles do not depend
    // on which role the level data gives these days.
    first->Role = Role::Witch;
    third->Role = Role::Seer;

    // One entry reads as the first level, whatever its id.
    profile = PlayerProfile::New(3);
    // The profile holds a single entry with id 3, yet both captions say day 1 and the title takes
    // its role from level 1, the Witch and not the Seer.
    lobby.ShowLevel(true);
    lobby.ShowLevelLobby(true);
    EXPECT_EQ(lobby.currentLevel->text(), "Day 1");
    EXPECT_EQ(lobby.currentLevelLobby->text(), "Day 1");
    EXPECT_EQ(lobby.txtTitleLevel->text(), "Who is the Witch?");
    EXPECT_TRUE(Shown(lobby.CurrentLevel.get()));
    EXPECT_FALSE(Shown(lobby.TitleLevel.get()));

    // Now there are three entries, 1, 2 and 3, and the last one decides: day 3 and the role of
    // level 3.
    profile = PlayerProfile::New(1);
    profile.UnlockLevel(2);
    profile.UnlockLevel(3);
    lobby.ShowLevel(false);
    lobby.ShowLevelTitle(true);
    // The text has to be right even though ShowLevel(false) leaves the caption hidden.
    EXPECT_EQ(lobby.currentLevel->text(), "Day 3");
    EXPECT_EQ(lobby.txtTitleLevel->text(), "Who is the Seer?");
    EXPECT_FALSE(Shown(lobby.CurrentLevel.get()));
    EXPECT_TRUE(Shown(lobby.TitleLevel.get()));
}

TEST_F(LobbyTest, ARelaunchPastTheAuthoredLevelsResumesAtTheProfilesLevel) {
    // Has to precede MainScene(), since the test is about what a fresh start makes of a stored
    // profile.
    StoreProfile(200);
    MainScene();
    EXPECT_EQ(GameManager::Instance->CurrentLevel(), 201);
    EXPECT_EQ(Lobby().currentLevelLobby->text(), "Day 201");
    Level* record = nullptr;
    // A record has to exist for level 201 as well, because play takes the session's map key from
    // it.
    ASSERT_TRUE(IGameLevelManager::Instance->TryGetLevelData(201, record));
    Lobby().OnClickBtnPlay();
    EXPECT_EQ(IGameplayManager::Main->Current().LevelID, 201);
    EXPECT_EQ(IGameplayManager::Main->Current().MapKey, record->IDScene);
}

TEST_F(LobbyTest, CaptionsAndPlayWithoutARecordLogAndDoNothing) {
    MainScene();
    PlayerProfile& profile = IPlayerProgressManager::Instance->CurrentProfile();
    profile.UnlockLevel(100000);  // past anything the catalogue makes without a relaunch
    // A marker text: if it survives, the failed lookup left the caption alone.
    Lobby().currentLevelLobby->SetText("kept");
    // Emptied first, so the message found below comes from this call and not from loading.
    mv::Debug::ClearMessages();
    Lobby().ShowLevelLobby(true);
    EXPECT_EQ(Lobby().currentLevelLobby->text(), "kept");
    EXPECT_TRUE(mv::Debug::Contains("No level record for level 100000"));
}

TEST_F(LobbyTest, KeySlotsHoldAtMostThreeKeys) {
    MainScene();
    const DataTexture& icons = PlayerDataManager::Instance->DataTexture;
    UiTop* top = FindObjectOfType<UiTop>(true);
    ASSERT_NE(top, nullptr);
    // The stored key count and the number of slots that should show a held key.
    struct Case {
        int keys, held;
    };
    // 5 keys fill all three slots and no more; -1 fills none, the same as 0.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{5, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.keys);
        PlayerDataManager::Instance->SetKey(c.keys);
        // The lobby and the top bar each draw their own three slots from the same stored count, so
        // both are refreshed before either is compared.
        Lobby().SetLayoutKey();
        top->UpdateLayoutKey(false);
        for (const auto* slots : {&Lobby().listImgKeys, &top->listImgKeys}) {
            ASSERT_EQ(slots->size(), 3u);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ((*slots)[i]->sprite, icons.GetIconKey(i < c.held)) << "slot " << i;
        }
    }
}

TEST_F(LobbyTest, PlayOpensTheLevelsSessionBehindTheLoadingOverlay) {
    MainScene();
    Level* record = nullptr;
    ASSERT_TRUE(IGameLevelManager::Instance->TryGetLevelData(1, record));
    // Taken just before the click, so the check at the end proves exactly one click sound.
    int sounds = ButtonSounds();
    Lobby().OnClickBtnPlay();
    EXPECT_EQ(IGameplayManager::Main->Current().LevelID, 1);
    EXPECT_EQ(IGameplayManager::Main->Current().MapKey, record->IDScene);
    EXPECT_TRUE(Shown(Ui().Loading.get()));
    EXPECT_FALSE(Lobby().IsShow());
    EXPECT_FALSE(Shown(Lobby().LobbyStage.get()));
    EXPECT_EQ(ButtonSounds(), sounds + 1);
}

TEST_F(LobbyTest, ShopOpensOverTheHiddenLobbyAndBackReturns) {
    MainScene();
    UiMainLobby& lobby = Lobby();
    // The hand and the caption are switched on first; otherwise finding them hidden later would
    // prove nothing.
    lobby.Hand->SetActive(true);
    lobby.ShowLevel(true);
    int sounds = ButtonSounds();
    lobby.OnClickShopSkin();
    EXPECT_TRUE(Ui().ShopCharacter->IsShow());
    EXPECT_FALSE(lobby.IsShow());
    EXPECT_FALSE(Shown(lobby.Hand.get()));
    EXPECT_FALSE(Shown(lobby.btnSetting));
    EXPECT_FALSE(Shown(lobby.CurrentLevel.get()));
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    Frames(1);
    mv::AppEvents::Raise(mv::AppEvent::BackPressed);
    EXPECT_FALSE(Ui().ShopCharacter->IsShow());
    EXPECT_TRUE(lobby.IsShow());
    mv::AppEvents::Raise(mv::AppEvent::BackPressed);  // the lobby stays: back closes nothing there
    EXPECT_TRUE(lobby.IsShow());
}

TEST_F(LobbyTest, TitleGrowsDownAtLevelStartThenSettlesUnderTheTopBar) {
    MainScene();
    UiMainLobby& lobby = Lobby();
    // The title has to be on show before InitTut() moves it: one second later it stands at 1.2
    // times its size, 600 units below its anchor.
    lobby.ShowLevelTitle(true);
    lobby.InitTut();
    Seconds(1.f);
    Frames(1);  // a tween moves from the frame after it starts
    EXPECT_NEAR(lobby.TitleLevel->transform().localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(At(lobby.TitleLevel).y, -600.f, 0.5f);
    // EndTut() is a coroutine and does nothing until something runs it, here the UiController.
    Ui().StartCoroutine(lobby.EndTut());
    Seconds(0.9f);  // it waits a second first
    EXPECT_NEAR(lobby.TitleLevel->transform().localScale().x, 1.2f, 1e-3f);
    // Brings the time since EndTut() to 2.0 s, and the two extra frames cover the tween's late
    // start, so the title must have settled by then.
    Seconds(1.1f);
    Frames(2);
    EXPECT_NEAR(lobby.TitleLevel->transform().localScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(At(lobby.TitleLevel).y, -275.f, 0.5f);
    EXPECT_NEAR(At(lobby.TitleLevel).x, 0.f, 0.5f);
}

TEST_F(LobbyTest, HandJumpsOnClickItemAndTurnsOff) {
    MainScene();
    UiMainLobby& lobby = Lobby();
    mv::Debug::ClearMessages();
    lobby.Hand->SetActive(true);
    lobby.ClickItem();
    Frames(2);
    // Compared exactly, without a tolerance: the hand is placed at this point and does not glide
    // towards it.
    EXPECT_EQ(At(lobby.Hand), glm::vec2(-620.f, -1020.f));
    EXPECT_TRUE(mv::Debug::Contains("Move"));
    lobby.TurnOffTut();
    EXPECT_FALSE(Shown(lobby.Hand.get()));
    EXPECT_TRUE(lobby.ShowTut);
    EXPECT_TRUE(mv::Debug::Contains("Off"));
}

TEST_F(LobbyTest, TopBarCountsUpFromTheStoredCoinsAndPulses) {
    // Stored before the scene loads, so the top bar starts from 500 coins.
    mv::PlayerPrefs::SetInt("GOLD", 500);
    MainScene();
    UiTop* top = FindObjectOfType<UiTop>(true);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(PlayerDataManager::Instance->GetGold(), 500);
    EXPECT_EQ(top->txtCoin->text(), "500");
    GameManager::Instance->Profile()->AddGold(100, "test");
    Seconds(0.1f);
    // The pulse peaks at 1.4 about 0.1 s after the coins are added, and the scale is back to 1 by
    // 0.3 s.
    EXPECT_NEAR(top->transCoin->transform().localScale().x, 1.4f, 0.02f);
    Seconds(0.05f);
    int shown = std::stoi(top->txtCoin->text());
    EXPECT_GT(shown, 500);  // counted from the stored coins, not from 0
    EXPECT_LT(shown, 600);
    Seconds(0.15f);
    EXPECT_EQ(top->txtCoin->text(), "600");
    EXPECT_NEAR(top->transCoin->transform().localScale().x, 1.f, 1e-3f);
    // A second grant must go on from 600: two frames in, the number is still below halfway to 700.
    GameManager::Instance->Profile()->AddGold(100, "test");
    Frames(2);
    shown = std::stoi(top->txtCoin->text());
    EXPECT_GE(shown, 600);
    EXPECT_LT(shown, 650);
    Seconds(0.3f);
    EXPECT_EQ(top->txtCoin->text(), "700");
}

TEST_F(LobbyTest, OneKeySlidesTheKeyGroupInAndOut) {
    MainScene();
    UiTop* top = FindObjectOfType<UiTop>(true);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->objKey->anchoredPosition.y, UiTop::kKeyRestY);
    GameManager::Instance->Profile()->AddKey(3, "test");  // several at once: no slide
    Seconds(1.f);
    EXPECT_EQ(top->objKey->anchoredPosition.y, UiTop::kKeyRestY);
    // Exactly one key starts the slide: the group is at -50 after 1 s, still returning at 2.5 s
    // and back at 135 by 3.05 s.
    GameManager::Instance->Profile()->AddKey(1, "test");
    Seconds(1.f);
    EXPECT_NEAR(top->objKey->anchoredPosition.y, -50.f, 0.5f);
    Seconds(1.5f);
    EXPECT_LT(top->objKey->anchoredPosition.y, 135.f);  // still on its way back
    Seconds(0.55f);
    EXPECT_NEAR(top->objKey->anchoredPosition.y, 135.f, 0.5f);
}

TEST_F(LobbyTest, TopBarHidesWhileALevelIsLoaded) {
    MainScene();
    UiTop* top = FindObjectOfType<UiTop>(true);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->group->alpha, 1.f);
    // An empty scene under index 4 stands for a level, so only the fact that it is loaded can
    // affect the bar.
    mv::SceneManager::RegisterScene(4, "EmptyMap", [](mv::Scene&) {});
    mv::SceneManager::LoadSceneAsync(4, mv::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_EQ(top->group->alpha, 0.f);
    // With alpha 0 alone the unseen bar would still catch taps meant for the level, so it must
    // also stop blocking raycasts.
    EXPECT_FALSE(top->group->blocksRaycasts);
    mv::SceneManager::UnloadSceneAsync(4);
    Frames(2);
    EXPECT_EQ(top->group->alpha, 1.f);
    EXPECT_TRUE(top->group->blocksRaycasts);
}

TEST_F(LobbyTest, FirstHandShowsAfterItsDelayEvenWhenEndedMeanwhile) {
    MainScene();
    UITutorial& tut = Tutorial();
    tut.StartTut();
    Seconds(0.5f);
    // Ending the tutorial during the delay does not cancel it: the hand is still hidden 1.4 s
    // after StartTut() and appears at 1.5 s.
    tut.EndTut();
    Seconds(0.9f);
    EXPECT_FALSE(Shown(tut.Tut.get()));
    Seconds(0.1f);
    EXPECT_TRUE(Shown(tut.Tut.get()));
}

TEST_F(LobbyTest, FirstHandDrawsItsPathAndStartsOver) {
    MainScene();
    UITutorial& tut = Tutorial();
    // Shows the hand and plays its sequence directly, skipping the start delay, so times count
    // from the first move.
    tut.Tut->SetActive(true);
    tut.sequenceTut.Play();
    struct Case {
        float at;
        glm::vec2 hand;
    };
    // Times from the start of the path; the later of the two opening moves wins.
    float now = 0.f;
    for (Case c : {Case{0.2f, {180.f, -30.f}}, Case{0.4f, {230.f, -105.f}}, Case{2.0f, {15.f, -100.f}}}) {
        // The cases hold absolute times, so only the difference is run: 0.2 s, 0.2 s again, then
        // 1.6 s.
        Seconds(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(At(tut.Hand).x, c.hand.x, 0.5f);
        EXPECT_NEAR(At(tut.Hand).y, c.hand.y, 0.5f);
    }
    Seconds(0.25f);  // past the pause: on its way to the first point again
    glm::vec2 p = At(tut.Hand);
    // The hand has left (15, -100) towards (180, -30), so both coordinates have grown.
    EXPECT_GT(p.x, 15.f);
    EXPECT_GT(p.y, -100.f);
}

TEST_F(LobbyTest, SecondHandSweepsLeftThenRight) {
    MainScene();
    UITutorial& tut = Tutorial();
    tut.StartTut2();
    Seconds(2.4f);
    EXPECT_FALSE(Shown(tut.Tut2.get()));
    Seconds(0.1f);
    Frames(1);
    EXPECT_TRUE(Shown(tut.Tut2.get()));
    // Left to -250 while growing to full size, then right to 250.
    float left = 0.f, right = 0.f;
    int leftFrame = 0, rightFrame = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        float x = At(tut.Hand2).x;
        // Strict comparisons keep the first frame on which each extreme is reached, and those two
        // frames give the order of the sweeps.
        if (x < left) left = x, leftFrame = frame;
        if (x > right) right = x, rightFrame = frame;
    }
    EXPECT_NEAR(left, -250.f, 0.5f);
    EXPECT_NEAR(right, 250.f, 0.5f);
    EXPECT_LT(leftFrame, rightFrame);
    EXPECT_NEAR(tut.Hand2->transform().localScale().x, 1.f, 1e-3f);
    tut.EndTut2();
    EXPECT_FALSE(Shown(tut.Tut2.get()));
}

TEST_F(LobbyTest, BannerKeepsItsTextWhenHidden) {
    MainScene();
    UITutorial& tut = Tutorial();
    tut.StartText("Choose right answer to find out the Wolf");
    EXPECT_TRUE(Shown(tut.Bg_textTut.get()));
    // EndText() hides the banner's background only; the text stays in place, as the next checks
    // show.
    tut.EndText();
    EXPECT_FALSE(Shown(tut.Bg_textTut.get()));
    EXPECT_EQ(tut.TextTut->text(), "Choose right answer to find out the Wolf");
    tut.SetActive(true);
    EXPECT_TRUE(Shown(tut.TexTutMove.get()));
    tut.SetActive(false);
    EXPECT_FALSE(Shown(tut.TexTutMove.get()));
}

// The driver's "level N" moves the profile on; the lobby on show names the new level at once.
TEST_F(LobbyTest, TheLevelCommandRenamesTheLobbysDayAtOnce) {
    MainScene();
    // The driver knows "level" only after this registration, so it comes before the first
    // Execute().
    moonvale::RegisterLevelCommands();
    // The driver steps the game through this lambda, so its frames are the fixture's frames.
    mv::AutomationDriver driver([this] { Frames(1); });
    ASSERT_TRUE(Lobby().IsShow());
    ASSERT_EQ(Lobby().currentLevelLobby->text(), "Day 1");
    // Goes up twice and then down from 9 to 2, so a move back is covered as well.
    for (int level : {4, 9, 2}) {
        std::string error;
        bool quit = false;
        ASSERT_TRUE(driver.Execute("level " + std::to_string(level), 1, error, quit)) << error;
        EXPECT_EQ(Lobby().currentLevelLobby->text(), "Day " + std::to_string(level));
        EXPECT_EQ(Lobby().currentLevel->text(), "Day " + std::to_string(level));
    }
}

}  // namespace
