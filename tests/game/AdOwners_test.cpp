// Every screen that shows a rewarded video, on the real game with the house ad
// network: the reward pays while the screen that asked still exists, and once
// that screen is gone (destroyed while the video plays) the same reward pays
// nothing and touches nothing of it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/AppEvents.h"
#include "game/economy/LuckyWheel.h"
#include "game/economy/PopupChestKey.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/economy/RewardEndGame.h"
#include "game/shop/ItemSkinShop.h"
#include "game/shop/ShopCharacter.h"
#include "game/shop/ShopContent.h"
#include "tests/support/LevelFixture.h"

using namespace moonvale;

namespace {

class AdOwnersTest : public mvtest::LevelTest {
public:  // the cases' lambdas drive the fixture
    using LevelTest::Frames;
    using LevelTest::Play;
    using LevelTest::ReachLevel;
    UiController& Ui() { return *GameManager::Instance->UiController(); }
    PlayerDataManager& Store() { return *PlayerDataManager::Instance; }
    int Gold() { return GameManager::Instance->Profile()->GetGold(); }
    // The lobby of a later launch, the ads started and filled.
    void Lobby() {
        MainScene();
        StartAds();
        AnswerConsent();
        Frames(1);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    static bool Shown(const mv::Ref<mv::GameObject>& go) { return go && go->activeInHierarchy(); }
    // What a case's reward shows, where it is a panel of the screen's scene.
    mv::Ref<mv::GameObject> panel;
};

// A screen with a video button: `ask` brings it up and asks for the video and
// returns the screen that asked; `paid` reads what its reward changes, from
// outside that screen.
struct VideoScreen {
    const char* name;
    std::function<mv::Component*(AdOwnersTest&)> ask;
    std::function<long(AdOwnersTest&)> paid;
};

std::vector<VideoScreen> VideoScreens() {
    return {
        {"lobby gift",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             UiMainLobby* lobby = t.Ui().UiMainLobby.get();
             lobby->OnClickBtnGift();
             return lobby;
         },
         [](AdOwnersTest& t) -> long { return t.Gold() + (t.Ui().PopupRewardEndGame->IsShow() ? 1000000 : 0); }},
        {"win screen x3",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             t.Ui().OpenUiWin();
             t.Frames(1);
             t.Ui().UiWin->OnClickBtnX3Coin();
             return t.Ui().UiWin.get();
         },
         [](AdOwnersTest& t) -> long { return t.Gold(); }},
        {"lose screen revive",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             t.Ui().OpenUiLose();
             t.Frames(1);
             t.Ui().UiLose->OnClickBtnRevive();
             return t.Ui().UiLose.get();
         },
         // The revive reloads the level over the lobby: scene 2 or a level scene comes in.
         [](AdOwnersTest& t) -> long {
             t.Seconds(1.f);
             return static_cast<long>(mv::SceneManager::sceneCount());
         }},
        {"reward popup",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             RewardEndGame prize;
             prize.Type = TypeEquipment::Skin;
             prize.Id = 12;
             prize.NumberCoinReplace = 250;
             t.Ui().OpenPopupReward(prize, TypeDialogReward::END_GAME);
             t.Frames(1);
             t.Ui().PopupRewardEndGame->OnClickBtnVideo();
             return t.Ui().PopupRewardEndGame.get();
         },
         [](AdOwnersTest& t) -> long {
             return t.Gold() + (t.Store().GetUnlockSkin(TypeEquipment::Skin, 12) ? 1000000 : 0);
         }},
        {"chest keys",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             RewardEndGame prize;
             prize.Type = TypeEquipment::Skin;
             prize.Id = 12;
             t.Ui().OpenPopupChestKey(prize);
             t.Frames(1);
             t.Ui().popupChestKey->OnClickBtnVideo();
             return t.Ui().popupChestKey.get();
         },
         [](AdOwnersTest&) -> long { return GameManager::Instance->Profile()->GetKey(); }},
        {"lucky wheel",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             t.Store().SetNumberWatchDailyVideo(3);
             t.Ui().OpenLuckyWheel();
             t.Frames(1);
             t.Ui().luckyWheel->OnClickBtnVideoSpin();
             t.Frames(2);  // its first try asks for the video
             return t.Ui().luckyWheel.get();
         },
         [](AdOwnersTest& t) -> long { return t.Store().GetNumberWatchDailyVideo(); }},
        {"shop",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             ShopCharacter* shop = t.Ui().ShopCharacter.get();
             shop->Show(true, true);
             t.Frames(1);
             shop->ActiveContentTab(0);
             shop->contents[0]->itemSkins[3]->OnClickBtnView();  // a skin sold for videos
             t.Frames(1);
             shop->OnClickVideoBtn();
             return shop;
         },
         [](AdOwnersTest& t) -> long { return t.Store().GetVideoSkinCount(TypeEquipment::Skin, 3); }},
        {"role help",
         [](AdOwnersTest& t) -> mv::Component* {
             t.Lobby();
             t.ReachLevel(7);
             t.Ui().UiMainLobby->BtnPlay()->onClick.Invoke();
             for (int i = 0; i < 120 && !ActionManager::manager; ++i) t.Frames(1);
             ActionManager* am = ActionManager::manager;
             t.panel = am->BonusTime;
             t.Seconds(12.f);  // the Wolf's start card is up
             am->ClickGetHelp();
             return am;
         },
         [](AdOwnersTest& t) -> long { return AdOwnersTest::Shown(t.panel) ? 1 : 0; }},
        {"level hint",
         [](AdOwnersTest& t) -> mv::Component* {
             LobbyManager& level = t.Play(7);
             t.panel = level.ShowHintObj;
             level.ClickShowADSBtn();
             return &level;
         },
         [](AdOwnersTest& t) -> long { return AdOwnersTest::Shown(t.panel) ? 1 : 0; }},
    };
}

TEST_F(AdOwnersTest, ARewardPaysOnlyWhileTheScreenThatAskedExists) {
    for (const VideoScreen& s : VideoScreens())
        for (bool gone : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (gone ? ", screen gone" : ", screen kept"));
            mv::Random::InitState(21);
            mv::Component* owner = s.ask(*this);
            ASSERT_NE(owner, nullptr);
            ASSERT_TRUE(HouseAdNetwork::Get().showing()) << "no video on screen";
            ASSERT_EQ(HouseAdNetwork::Get().showing()->slot, AdSlot::Rewarded);
            const long before = s.paid(*this);
            if (gone) mv::DestroyImmediate(owner->gameObject());
            WatchAd();
            Frames(3);
            const long after = s.paid(*this);
            if (gone) EXPECT_EQ(after, before) << "a reward for a screen that is gone";
            else EXPECT_NE(after, before) << "the reward did not pay";
            panel.reset();
            TearDown();
            SetUp();
        }
}

// The back key pressed while the video plays is the ad's: the screen that
// asked stays open and the watched video pays.
TEST_F(AdOwnersTest, TheBackKeyDuringAVideoLeavesTheScreenThatAsked) {
    for (const VideoScreen& s : VideoScreens()) {
        SCOPED_TRACE(s.name);
        mv::Random::InitState(21);
        mv::Component* owner = s.ask(*this);
        ASSERT_NE(owner, nullptr);
        ASSERT_TRUE(HouseAdNetwork::Get().showing()) << "no video on screen";
        const long before = s.paid(*this);
        mv::AppEvents::Raise(mv::AppEvent::BackPressed);
        Frames(2);
        WatchAd();
        Frames(3);
        EXPECT_NE(s.paid(*this), before) << "the watched video did not pay";
        panel.reset();
        TearDown();
        SetUp();
    }
}

}  // namespace
