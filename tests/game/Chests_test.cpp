// The key chests on the real main scene: keys, coins, the prize after a video,
// an owned prize, the Done button, closing, a late reward.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/PopupChestKey.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiWin.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/services/MevaltAdManager.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// Drives the key chest popup through its click handlers on the real main scene, then compares the
// wallet, the store and the visible widgets. SetUp swaps the popup's rewarded-video call for a
// stub that answers from `status`, so chest videos finish inside the click, while videos on the
// win screen and reward popup still need WatchAd. Most tests enter through Open, which sets the
// key count before the popup is shown. The last ones earn their keys through real wins and check
// when the popup opens by itself.
class ChestTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
        MainScene();
        ui = GameManager::Instance->UiController();
        popup = ui->popupChestKey.get();
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use
        // `popup` without checking it again.
        ASSERT_NE(popup, nullptr);
        StartAds();
        // The stub runs the reward callback before it returns, so keys can be checked on the line
        // after OnClickBtnVideo. It reads `status` at call time, which lets a test change the
        // outcome after SetUp.
        popup->showAdsReward = [this](std::function<void()> onRewarded, const std::string&, bool) {
            if (status == RewardAdStatus::ShowVideoReward) onRewarded();
            return status;
        };
        prize.Type = TypeEquipment::Skin;
        prize.Id = 12;
        // One more than the 249 coins a chest can pay at random, so a payout of exactly 250 can
        // only be the prize's replacement.
        prize.NumberCoinReplace = 250;
    }
    void Open(int keys) {
        // AddKey takes a difference, not a total: with 3 keys in the wallet, Open(0) adds -3.
        Wallet().AddKey(keys - Wallet().GetKey(), "test");
        ui->OpenPopupChestKey(prize);
        Frames(1);
    }
    Profile& Wallet() { return *GameManager::Instance->Profile(); }
    PlayerDataManager& Store() { return *PlayerDataManager::Instance; }
    ItemChest& Chest(int i) { return *popup->listChest[i]; }
    // Looks at the object's own flag and ignores its parents. An empty reference counts as off.
    bool On(const mv::Ref<mv::GameObject>& go) const { return go && go->activeSelf(); }
    template <class T>
    bool On(const mv::Ref<T>& c) const { return c && c->gameObject()->activeSelf(); }
    // Counts the icons that are switched on instead of asking the wallet, so the two can be
    // compared.
    int KeysShown() const {
        int n = 0;
        for (auto& k : popup->listKey) n += On(k) ? 1 : 0;
        return n;
    }
    std::string Amount(int i) { return Chest(i).txtAmountCoin->text(); }
    // One won level: the win screen as the end-game state opens it, paid by
    // Collect or by the video, then the way back to the lobby.
    void Win(bool video, int framesOnScreen = 100) {
        ui->OpenUiWin();
        // The default of 100 frames is about 1.67 s at 60 frames a second, past the 1.5 s after
        // which Collect becomes usable.
        Frames(framesOnScreen);
        if (video) {
            ui->UiWin->OnClickBtnX3Coin();
            WatchAd();
        } else {
            ui->UiWin->OnClickBtnNoThank();
        }
        // Leaves 0.2 s for the way back to the lobby, or on to the chests, before the caller looks
        // at the screens.
        Frames(12);
    }

    UiController* ui = nullptr;
    PopupChestKey* popup = nullptr;
    RewardEndGame prize;
    RewardAdStatus status = RewardAdStatus::ShowVideoReward;
};

TEST_F(ChestTest, NoKeyNoChest) {
    Open(0);
    Chest(0).OnClickBtnChest();
    EXPECT_TRUE(PopupDialogCanvas::Instance()->isShow);
    EXPECT_EQ(PopupDialogCanvas::Instance()->text->text(), "Not Enough Key");
    // The button is still there, so the refused chest stays closed and can be tapped again once
    // there is a key.
    EXPECT_TRUE(On(Chest(0).btnChest));
    EXPECT_EQ(Wallet().GetGold(), 0);
}

TEST_F(ChestTest, ThreeKeysOpenThreeCoinChestsThenTheVideoGivesThePrize) {
    Open(3);
    EXPECT_EQ(KeysShown(), 3);
    EXPECT_FALSE(On(popup->btnVideo));
    int paid = 0;
    for (int i = 0; i < 3; ++i) {
        // The amount is random, so it is measured as the change in gold and then compared with the
        // label, for example 140 more gold and "+140".
        const int before = Wallet().GetGold();
        Chest(i).OnClickBtnChest();
        const int amount = Wallet().GetGold() - before;
        EXPECT_GE(amount, 100);
        EXPECT_LE(amount, 249);
        EXPECT_EQ(Amount(i), "+" + std::to_string(amount));
        EXPECT_TRUE(On(Chest(i).objRewardCoin));
        EXPECT_FALSE(On(Chest(i).btnChest));
        paid += amount;
    }
    EXPECT_EQ(Wallet().GetKey(), 0);
    EXPECT_EQ(KeysShown(), 0);
    EXPECT_TRUE(On(popup->btnVideo));

    // Taken before the prize is won, because the test expects the prize to move the reward bar on
    // by exactly one step.
    const int step = Store().GetCurrentIndexRewardEndGame();
    popup->OnClickBtnVideo();
    EXPECT_EQ(Wallet().GetKey(), 3);
    EXPECT_EQ(KeysShown(), 3);
    EXPECT_FALSE(On(popup->btnVideo));
    // The first chest opened after a video holds the prize whichever one is tapped; index 5 is an
    // arbitrary pick.
    Chest(5).OnClickBtnChest();
    EXPECT_TRUE(Chest(5).IsOpenPrize);
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::Skin, 12));
    EXPECT_EQ(GameManager::Instance->Skin, GameManager::Instance->DataTextureSkin.GetSkin(12)) << "worn at once";
    EXPECT_TRUE(On(Chest(5).imgIconReward));
    EXPECT_FALSE(On(Chest(5).txtAmountCoin));
    EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), step + 1);
    EXPECT_EQ(Wallet().GetGold(), paid) << "the prize chest pays no coins";
    // After the prize, chests pay coins again.
    Chest(6).OnClickBtnChest();
    EXPECT_FALSE(Chest(6).IsOpenPrize);
    EXPECT_GE(Wallet().GetGold() - paid, 100);
    EXPECT_LE(Wallet().GetGold() - paid, 249);
}

TEST_F(ChestTest, AnOwnedPrizePaysItsCoins) {
    // Owning the skin beforehand turns the prize into its NumberCoinReplace, so the chest shows
    // the coin icon and "+250".
    Store().SetUnlockSkin(TypeEquipment::Skin, 12);
    Open(0);
    popup->OnClickBtnVideo();
    Chest(0).OnClickBtnChest();
    EXPECT_EQ(Wallet().GetGold(), 250);
    EXPECT_EQ(Amount(0), "+250");
    EXPECT_EQ(Chest(0).imgIconReward->sprite, Store().DataTexture.IconCoin);
}

TEST_F(ChestTest, TwoVideosThenDone) {
    Open(0);
    popup->OnClickBtnVideo();
    // Uses up the three keys of the first video. The video button returns only when no key is
    // left, and the second round opens chests 3 to 5.
    for (int i = 0; i < 3; ++i) Chest(i).OnClickBtnChest();
    EXPECT_TRUE(On(popup->btnVideo));
    popup->OnClickBtnVideo();
    for (int i = 3; i < 6; ++i) Chest(i).OnClickBtnChest();
    EXPECT_EQ(popup->NumberWatchVideo, 2);
    // After the second video's keys are spent no third video is offered: Done takes the place of
    // the video button.
    EXPECT_TRUE(On(popup->btnDone));
    EXPECT_FALSE(On(popup->btnVideo));
}

TEST_F(ChestTest, FailedVideosGiveNoKeys) {
    struct Case {
        RewardAdStatus status;
        const char* message;
    } cases[] = {{RewardAdStatus::NoVideoNoInterstitialReward, "No Video!"},
                 {RewardAdStatus::NoInternet, "No Internet!"}};
    for (auto c : cases) {
        Open(0);
        // Neither status runs the reward callback, so the wallet stays at 0 and only the message
        // tells the two cases apart.
        status = c.status;
        popup->OnClickBtnVideo();
        EXPECT_EQ(Wallet().GetKey(), 0);
        EXPECT_EQ(PopupDialogCanvas::Instance()->text->text(), c.message);
        // Hides the message and closes the chests, so the second case starts from the same state
        // as the first.
        PopupDialogCanvas::Instance()->Hide();
        popup->OnClickBtnDone();
    }
}

TEST_F(ChestTest, CloseForfeitsKeysDoneKeepsThem) {
    Open(3);
    popup->OnClickBtnDone();
    EXPECT_EQ(Wallet().GetKey(), 3);
    EXPECT_FALSE(popup->IsShow());
    // Done left 3 keys in the wallet, so this adds 0 and just opens the popup again. Close then
    // takes all three.
    Open(3);
    popup->OnClickBtnClose();
    EXPECT_EQ(Wallet().GetKey(), 0);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(ui->UiMainLobby->IsShow()) << "the lobby opens again";
}

TEST_F(ChestTest, ALateRewardIsIgnored) {
    Open(0);
    popup->OnClickBtnClose();
    // Calls the reward handler directly, as a video that finishes after the popup was closed
    // would. Neither the keys nor the video count may change.
    popup->OnRewardedVideo();
    EXPECT_EQ(Wallet().GetKey(), 0);
    EXPECT_EQ(popup->NumberWatchVideo, 0);
}

TEST_F(ChestTest, NeverMoreKeyIconsThanExist) {
    Open(7);
    popup->SetLayoutKey();
    EXPECT_EQ(KeysShown(), 3);
    // 7 - 5 leaves 2 keys, fewer than the three icons, so now the wallet sets the number shown and
    // not the icon count.
    Wallet().AddKey(-5, "test");
    popup->SetLayoutKey();
    EXPECT_EQ(KeysShown(), 2);
}

TEST_F(ChestTest, AWinPaysOneKeyOnCollectOrOnTheVideo) {
    for (bool video : {false, true}) {
        // The first pass leaves one key behind; without this the second would end at 2.
        Wallet().AddKey(-Wallet().GetKey(), "test");
        ui->OpenUiWin();
        Frames(100);
        if (video) {
            ui->UiWin->OnClickBtnX3Coin();
            EXPECT_EQ(Wallet().GetKey(), 0) << "paid when the video has been watched";
            WatchAd();
        } else {
            ui->UiWin->OnClickBtnNoThank();
        }
        EXPECT_EQ(Wallet().GetKey(), 1) << (video ? "video" : "collect");
        // A second payout path after the first pays no second key.
        ui->UiWin->OnRewardVideo();
        ui->UiWin->OnClickBtnNoThank();
        EXPECT_EQ(Wallet().GetKey(), 1) << (video ? "video" : "collect");
        Frames(12);
    }
}

TEST_F(ChestTest, AWinLeftOnTheScreenPaysItsKeyAtTheNextLaunch) {
    ui->OpenUiWin();
    Frames(1);
    UiWin::PayPendingWinReward();
    // The first call pays the stored key and clears it, so a repeated call must add nothing.
    UiWin::PayPendingWinReward();
    EXPECT_EQ(Wallet().GetKey(), 1);
}

TEST_F(ChestTest, TheThirdWinOpensTheChestsOnTheWayBackWithTheCurrentStep) {
    // Steps that need more wins than this, so no reward popup comes in between;
    // an index past the end counts as the first step, as on the win screen.
    ui->UiWin->dataRewards.Datas = {{TypeEquipment::Eye, 9, 5, 200}, {TypeEquipment::Mouth, 9, 5, 200}};
    // The list has two entries, so index 7 falls back to entry 0, the Eye item that the chests
    // must offer below.
    Store().SetCurrentIndexRewardEndGame(7);
    for (int i = 0; i < 2; ++i) {
        // The first win is collected and the second uses the video, so both ways of being paid
        // count towards the three keys.
        Win(i == 1);
        EXPECT_TRUE(ui->UiMainLobby->IsShow()) << i;
        EXPECT_FALSE(popup->IsShow()) << i;
    }
    Win(false);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->reward.Type, TypeEquipment::Eye);
    EXPECT_EQ(popup->reward.Id, 9);
    EXPECT_EQ(KeysShown(), 3);
    // Done with keys kept: back in the lobby, the chests do not open again by themselves.
    popup->OnClickBtnDone();
    Frames(5);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(ui->UiMainLobby->IsShow());
}

TEST_F(ChestTest, TheChestsWaitForTheRewardPopupAndOfferTheStepItLeaves) {
    ui->UiWin->dataRewards.Datas = {{TypeEquipment::Skin, 11, 3, 150}, {TypeEquipment::Circle, 6, 3, 150}};
    Win(false);
    Win(false);
    // The third win fills the bar: the reward popup opens a second after the win
    // screen, even when the video on the win screen is taken before.
    Win(true, 10);
    EXPECT_FALSE(popup->IsShow()) << "the reward popup is due";
    // Together with the 10 and 12 frames spent in Win this passes the one second after which the
    // reward popup opens.
    Frames(60);
    ASSERT_TRUE(ui->PopupRewardEndGame->IsShow());
    EXPECT_FALSE(popup->IsShow()) << "the chests wait for the reward popup";
    ui->PopupRewardEndGame->OnClickBtnVideo();
    WatchAd();
    Frames(3);
    ASSERT_TRUE(popup->IsShow());
    // Taking the Skin prize by video moves the bar from step 0 to step 1, so the chests offer the
    // Circle item and not the one just won.
    EXPECT_EQ(popup->reward.Type, TypeEquipment::Circle);
    EXPECT_EQ(popup->reward.Id, 6);
}

}  // namespace
