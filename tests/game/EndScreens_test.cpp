// The win and lose screens and the reward popup on the real main scene: the
// reward bar's steps, the multiplier bar, one payout a win, the bonus kept
// pending until paid, the retry delay and the popup's modes.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/ForceBar.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/progress/PlayerDataManager.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/ZephalRemoteConfig.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/UiController.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// The 800 wide bar splits into five zones of 160, and x / 160 picks the value. So 159 is still in
// the first zone, 160 opens the second, 400 falls in the middle one (6) and 639 is the last point
// of the fourth. 800 would give a sixth zone, so it and anything beyond is clamped to the last
// one, as -50 is to the first.
TEST(ForceBarTest, ZonesReadLeftToRightAndEndsClamp) {
    const std::array<int, 5> values{2, 4, 6, 4, 2};
    struct Case {
        float x;
        int value;
    } cases[] = {{0.f, 2}, {159.f, 2}, {160.f, 4}, {400.f, 6}, {639.f, 4}, {640.f, 2}, {800.f, 2}, {-50.f, 2}, {950.f, 2}};
    for (const Case& c : cases) EXPECT_EQ(ForceBar::ZoneValue(c.x, 0.f, 800.f, values), c.value) << c.x;
}

// Drives the end screens through the objects the main scene itself built. ui and store are
// borrowed from the game's singletons and fetched anew for each test, so they are valid only after
// MainScene() has run. A failed ASSERT in SetUp makes the test framework skip the test body, so
// the tests use both without checking.
class EndScreenTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MainScene();
        ui = GameManager::Instance->UiController();
        ASSERT_NE(ui, nullptr);
        store = PlayerDataManager::Instance;
        ASSERT_NE(store, nullptr);
        StartAds();
    }
    void TearDown() override {
        // Remote config is static state, so a flag or InitSuccess set by one test would otherwise
        // reach the next.
        ZephalRemoteConfig::Reset();
        GameTest::TearDown();
    }
    UiWin& Win() { return *ui->UiWin; }
    // One win screen as the end-game state opens it, then closed again.
    void OpenWin() {
        ui->OpenUiWin();
        Frames(1);
    }
    void CloseWin() { Win().Show(false, true); }
    std::string Text(const mv::Ref<mv::Text>& t) const { return t ? t->text() : "<none>"; }
    // Whether the rating popup is on screen (it is made on first use).
    static bool RatingShown() {
        // Instance() is asked for only once the popup exists; otherwise the check would itself
        // create it.
        PopupRateGame* popup = PopupRateGame::IsInstantiated() ? PopupRateGame::Instance() : nullptr;
        return popup && popup->isShow && popup->gameObject()->activeInHierarchy();
    }
    UiController* ui = nullptr;
    PlayerDataManager* store = nullptr;
};

TEST_F(EndScreenTest, RewardBarCountsWinsAndOpensThePopupASecondAfterTheLast) {
    // Each step holds the item's type and Id, the wins needed to fill the bar and the coins paid
    // in the item's place. With 3 wins needed, the percentages are cut down to whole numbers: 1/3
    // reads 33 and 2/3 reads 66.
    Win().dataRewards.Datas = {{TypeEquipment::Skin, 11, 3, 150}, {TypeEquipment::Circle, 6, 3, 150}};
    const int percents[] = {33, 66, 100};
    for (int i = 0; i < 3; ++i) {
        OpenWin();
        Frames(70);  // the 1 s counter
        EXPECT_EQ(Text(Win().txtProcessReward), std::to_string(percents[i]) + "%") << i;
        // The third win leaves its screen open, because the popup is answered on top of it.
        if (i < 2) {
            EXPECT_FALSE(ui->PopupRewardEndGame->IsShow());
            CloseWin();
        }
    }
    EXPECT_EQ(store->GetProcessReceiveRewardEndGame(), 3);  // full until the popup is answered
    EXPECT_TRUE(ui->PopupRewardEndGame->IsShow());
    ui->PopupRewardEndGame->OnClickBtnClose();  // the flag's default: move to the next step
    EXPECT_EQ(store->GetCurrentIndexRewardEndGame(), 1);
    EXPECT_EQ(store->GetProcessReceiveRewardEndGame(), 0);
    CloseWin();
    OpenWin();
    Frames(2);
    // The counter runs down from the 100 % left on screen; the fill starts empty.
    const int shown = std::stoi(Text(Win().txtProcessReward));
    EXPECT_GT(shown, 33);
    Frames(70);
    EXPECT_EQ(Text(Win().txtProcessReward), "33%");
}

// A run that ends while the full bar's offer shows (the popup never answered) keeps the
// offer: the next win's bar reads 100 % for the same item and offers it again.
TEST_F(EndScreenTest, AnUnansweredOfferIsKeptForTheNextWin) {
    Win().dataRewards.Datas = {{TypeEquipment::Skin, 11, 3, 150}, {TypeEquipment::Circle, 6, 3, 150}};
    for (int i = 0; i < 3; ++i) {
        OpenWin();
        Frames(70);
        CloseWin();
    }
    ASSERT_TRUE(ui->PopupRewardEndGame->IsShow());
    // Show(false) hides the popup without going through OnClickBtnClose, so neither the step nor
    // the progress moves. The progress is still 3 of 3 at the next win, which must read 100% and
    // not count on past it.
    ui->PopupRewardEndGame->Show(false, true);  // gone with the run, not answered
    OpenWin();
    Frames(70);
    EXPECT_EQ(Text(Win().txtProcessReward), "100%");
    EXPECT_TRUE(ui->PopupRewardEndGame->IsShow());
    EXPECT_EQ(ui->PopupRewardEndGame->_reward.Id, 11);
    EXPECT_EQ(store->GetCurrentIndexRewardEndGame(), 0);
}

TEST_F(EndScreenTest, ThePopupOpensEvenWhenTheWinScreenClosesWithinTheSecond) {
    // One win fills this step, so the popup is due a second after the first win. The screen closes
    // after a single frame, so the delay must not depend on the win screen staying active.
    Win().dataRewards.Datas = {{TypeEquipment::Skin, 11, 1, 150}};
    OpenWin();
    CloseWin();
    Frames(70);
    EXPECT_TRUE(ui->PopupRewardEndGame->IsShow());
}

TEST_F(EndScreenTest, StepIndexPastTheEndIsStoredAsZeroAndOwnedItemsShowCoins) {
    Win().dataRewards.Datas = {{TypeEquipment::Skin, 11, 3, 150}};
    // The list has one step, so index 4 is out of range. Opening the screen falls back to step 0,
    // whose Skin 11 is already owned, and so its 150 coins are offered instead.
    store->SetCurrentIndexRewardEndGame(4);
    store->SetUnlockSkin(TypeEquipment::Skin, 11);
    OpenWin();
    EXPECT_EQ(store->GetCurrentIndexRewardEndGame(), 0);
    ASSERT_TRUE(Win().txtCoinReward);
    EXPECT_TRUE(Win().txtCoinReward->gameObject()->activeSelf());
    EXPECT_EQ(Text(Win().txtCoinReward), "+150");
    ASSERT_TRUE(Win().iconReward && Win().iconReward->sprite);
    EXPECT_EQ(Win().iconReward->sprite->name, "Coin");
}

TEST_F(EndScreenTest, OnePayoutAWin) {
    OpenWin();
    const int bonus = Win().Gold();
    ASSERT_GT(bonus, 0);
    // Read after the screen opened, so the checks below count only what the buttons pay. Until
    // then the bonus exists just as the pending key.
    const int before = store->GetGold();
    EXPECT_TRUE(mv::PlayerPrefs::HasKey(UiWin::kPendingKey));
    Frames(100);  // Collect usable after 1.5 s
    ASSERT_TRUE(Win().btnCollectGold->IsInteractable());
    Win().OnClickBtnNoThank();
    EXPECT_EQ(store->GetGold(), before + bonus);
    EXPECT_FALSE(mv::PlayerPrefs::HasKey(UiWin::kPendingKey));  // cleared in the same write
    EXPECT_FALSE(Win().btnX3Coin->IsInteractable());
    Win().OnRewardVideo();  // a late reward pays nothing
    Win().OnClickBtnNoThank();
    EXPECT_EQ(store->GetGold(), before + bonus);
}

TEST_F(EndScreenTest, CollectIsNotUsableBeforeOneAndAHalfSeconds) {
    OpenWin();
    // With the frame inside OpenWin this is 81 frames, 1.35 s at 60 a second; the 15 more make 96,
    // or 1.6 s. The two checks bracket the 1.5 s mark.
    Frames(80);
    EXPECT_FALSE(Win().btnCollectGold->IsInteractable());
    Frames(15);
    EXPECT_TRUE(Win().btnCollectGold->IsInteractable());
}

TEST_F(EndScreenTest, FailedVideoPaysNothingAndLeavesTheScreenUsable) {
    OpenWin();
    const int before = store->GetGold();
    AdsFill(0.f);
    // No ad can be filled in either pass, so being online alone must not pay. The online pass
    // comes last, which leaves the network up for the filled ad below.
    for (bool online : {false, true}) {
        mv::Reachability::SetOverride(online);
        Win().OnClickBtnX3Coin();
        Frames(2);
        EXPECT_EQ(store->GetGold(), before);
        EXPECT_FALSE(ui->Loading->activeSelf());  // the overlay is hidden again
        EXPECT_TRUE(Win().btnX3Coin->IsInteractable());
    }
    AdsFill(1.f);
    Win().OnClickBtnX3Coin();
    EXPECT_EQ(store->GetGold(), before) << "paid when the video has been watched";
    WatchAd();
    const int paid = store->GetGold() - before;
    // The multiplier depends on where the bar's marker stood at the tap, so any zone value is
    // accepted. A bonus of 50 would pay 100, 200 or 300 in all.
    EXPECT_TRUE(paid == 2 * Win().Gold() || paid == 4 * Win().Gold() || paid == 6 * Win().Gold()) << paid;
}

TEST_F(EndScreenTest, APendingBonusIsPaidOnceAtTheNextLaunch) {
    OpenWin();
    const int bonus = Win().Gold();
    const int before = store->GetGold();
    // The game stops on the win screen; the next launch finds the bonus.
    UiWin::PayPendingWinReward();
    EXPECT_EQ(store->GetGold(), before + bonus);
    // The first call used up the pending bonus, so a second launch must find nothing and leave the
    // total as it was.
    UiWin::PayPendingWinReward();
    EXPECT_EQ(store->GetGold(), before + bonus);
}

TEST_F(EndScreenTest, RatingIsOfferedOnceFromItsThreshold) {
    struct Case {
        const char* threshold;  // nullptr: the built-in 4, above the first level
        int shownBefore;        // "showRate" before the win
        bool offered;
    } cases[] = {{nullptr, 0, false}, {"1", 0, true}, {"1", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold ? c.threshold : "default");
        // Clears the threshold of the case before, or the rows would depend on their order.
        ZephalRemoteConfig::Reset();
        if (c.threshold) {
            RemoteConfigService::SetDefaultsAsync({{"config_show_rate_game", c.threshold}}, [] {});
            Frames(5);
            // Nothing is fetched here, so the ready flag is set by hand once the frames above have
            // let the defaults arrive.
            ZephalRemoteConfig::InitSuccess = true;
        }
        mv::PlayerPrefs::SetInt("showRate", c.shownBefore);
        // The second case leaves the popup open, and the third would then count it as offered
        // again.
        if (PopupRateGame::IsInstantiated()) PopupRateGame::Instance()->Hide();
        OpenWin();
        // 21 frames after opening is 0.35 s and the 30 more make 0.85 s, one check on each side of
        // the half second.
        Frames(20);
        EXPECT_FALSE(RatingShown()) << "offered half a second after the win screen opens";
        Frames(30);
        EXPECT_EQ(RatingShown(), c.offered);
        // The mark is 1 if the popup was offered now or had been before, so the third case keeps
        // its 1 and the first stays at 0.
        EXPECT_EQ(mv::PlayerPrefs::GetInt("showRate", 0), c.offered || c.shownBefore ? 1 : 0);
        CloseWin();
    }
}

TEST_F(EndScreenTest, RetryIsUsableAfterThreeAndAHalfSecondsNotThree) {
    ui->OpenUiLose();
    UiLose& lose = *ui->UiLose;
    // 180 frames are 3 s and 215 are about 3.58 s, so the button must switch on between them, near
    // frame 210.
    Frames(180);
    EXPECT_FALSE(lose.btnRetry->IsInteractable());
    Frames(35);
    EXPECT_TRUE(lose.btnRetry->IsInteractable());
}

TEST_F(EndScreenTest, ClaimSparesTheGiftTimeAndTheBar) {
    // Step 2 with progress 1 differs from a fresh store, so either a reset or an advance by the
    // claim would show up below.
    store->SetCurrentIndexRewardEndGame(2);
    store->SetProcessReceiveRewardEndGame(1);
    const int before = store->GetGold();
    RewardEndGame coins{TypeEquipment::Skin, 0, 4, 300};
    ui->OpenPopupReward(coins, TypeDialogReward::LUCKY_WHEEL);
    PopupRewardEndGame& popup = *ui->PopupRewardEndGame;
    EXPECT_TRUE(popup.btnClaim->gameObject()->activeSelf());
    EXPECT_FALSE(popup.btnVideo->gameObject()->activeSelf());
    // A second request while it is open is ignored.
    ui->OpenPopupReward({TypeEquipment::Eye, 9, 4, 200}, TypeDialogReward::END_GAME);
    EXPECT_TRUE(popup.btnClaim->gameObject()->activeSelf());
    popup.OnClickBtnClaim();
    EXPECT_EQ(store->GetGold(), before + 300);  // Id 0 pays its coins
    EXPECT_EQ(store->GetTimeLoginOpenGift(), "") << "not the gift's item: its wait does not start";
    EXPECT_EQ(store->GetCurrentIndexRewardEndGame(), 2);
    EXPECT_EQ(store->GetProcessReceiveRewardEndGame(), 1);
    EXPECT_FALSE(popup.IsShow());
}

TEST_F(EndScreenTest, VideoGrantsTheItemAndAFailedVideoGrantsNothing) {
    PopupRewardEndGame& popup = *ui->PopupRewardEndGame;
    ui->OpenPopupReward({TypeEquipment::Eye, 9, 4, 200}, TypeDialogReward::END_GAME);
    AdsFill(0.f);
    popup.OnClickBtnVideo();
    EXPECT_FALSE(store->GetUnlockSkin(TypeEquipment::Eye, 9));
    // A failed video leaves the offer open, so the same popup can be tried again once ads fill.
    EXPECT_TRUE(popup.IsShow());
    AdsFill(1.f);
    popup.OnClickBtnVideo();
    WatchAd();
    EXPECT_TRUE(store->GetUnlockSkin(TypeEquipment::Eye, 9));
    EXPECT_EQ(store->GetCurrentIndexRewardEndGame(), 1);
    EXPECT_FALSE(popup.IsShow());
}

TEST_F(EndScreenTest, ClosingKeepsTheStepWhenTheFlagIsOff) {
    bool set = false;
    RemoteConfigService::SetDefaultsAsync({{"next_reward_end_game_user_lose_it", "false"}}, [&set] { set = true; });
    Frames(5);
    ZephalRemoteConfig::InitSuccess = true;
    // The fallback passed in is true, so false can only come from the default set above. Without
    // it the close would move on to step 1, as it does when the flag is left alone.
    ASSERT_FALSE(ZephalRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true));
    ui->OpenPopupReward({TypeEquipment::Eye, 9, 4, 200}, TypeDialogReward::END_GAME);
    ui->PopupRewardEndGame->OnClickBtnClose();
    EXPECT_EQ(store->GetCurrentIndexRewardEndGame(), 0);
}

}  // namespace
