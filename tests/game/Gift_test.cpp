// The lobby gift on the real main scene with a pinned wall clock: the first
// launch, coin and item gifts, the countdown, a failed video, clock changes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/DateTimeText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/GiftCooldown.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/services/MevaltAdManager.h"
#include "game/economy/LuckyWheel.h"
#include "game/economy/PopupChestKey.h"
#include "game/shop/ShopCharacter.h"
#include "game/ui/UISetting.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;
using mv::Clock;

namespace {

// Fixture for the lobby gift: each test starts in the opened main lobby with ads running and the
// wall clock pinned. Tests click the gift, finish the video with WatchAd, then read the button,
// label, coins and stamp through the helpers below.
class GiftTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
        // Stamps keep whole seconds: pin the clock on one so waits read exactly.
        Clock::TimePoint whole{};
        ASSERT_TRUE(mv::DateTimeText::TryParse(mv::DateTimeText::Now(), whole));
        // Once pinned, the clock moves by Advance, not by running frames, so a test can spend
        // frames in the lobby and still expect an exact countdown.
        Clock::Pin(whole);
        MainScene();
        // The scene has to be loaded first: both pointers are taken from its GameManager and are
        // borrowed, not owned.
        ui = GameManager::Instance->UiController();
        lobby = ui->UiMainLobby.get();
        ASSERT_NE(lobby, nullptr);
        StartAds();
        // Tests that write the stamp directly call this again afterwards, so that the lobby takes
        // up the new stamp.
        lobby->ActiveMainLobby();
        Frames(2);
    }
    void TearDown() override {
        // The pin is global state and would otherwise carry over into the next test.
        Clock::Reset();
        GameTest::TearDown();
    }
    // Seeds the generator so the gift's first draw is of the wanted kind.
    void SeedFor(bool coins) {
        // Tries seeds in turn and tests the first Range(0, 10) draw of each. That draw uses up a
        // number, so the matching seed is set again before returning. Call this right before
        // OnClickBtnGift: any draw in between would shift the sequence and could change the kind
        // of gift.
        for (int seed = 1; seed < 1000; ++seed) {
            mv::Random::InitState(seed);
            const bool isCoins = GiftCooldown::ForDraw(mv::Random::Range(0, 10)) == GiftCooldown::Gift::Coins;
            if (isCoins == coins) {
                mv::Random::InitState(seed);
                return;
            }
        }
        // FAIL returns from this helper alone; the calling test carries on with the failure
        // recorded.
        FAIL() << "no seed draws that kind";
    }
    bool GiftShown() const { return lobby->btnGift->gameObject()->activeSelf(); }
    bool OffShown() const { return lobby->GiftBtnOff->activeSelf(); }
    std::string Countdown() const { return lobby->cooldown->text(); }
    int Coins() const { return GameManager::Instance->Profile()->GetGold(); }
    std::string Stamp() const { return PlayerDataManager::Instance->GetTimeLoginOpenGift(); }

    UiController* ui = nullptr;
    UiMainLobby* lobby = nullptr;
};

TEST_F(GiftTest, FirstLaunchOffersTheGift) {
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(OffShown());
    EXPECT_TRUE(lobby->isFistOpen);
}

TEST_F(GiftTest, CoinGiftPaysAndStartsTheWaitAtOnce) {
    SeedFor(true);
    lobby->OnClickBtnGift();
    EXPECT_EQ(Coins(), 0) << "paid when the video has been watched";
    WatchAd();
    // A coin gift pays between 200 and 999, both ends included.
    EXPECT_GE(Coins(), 200);
    EXPECT_LE(Coins(), 999);
    EXPECT_EQ(Stamp(), mv::DateTimeText::FormatUtc(Clock::Now()));
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(OffShown());
    Frames(1);
    EXPECT_EQ(Countdown(), "10:00");
    // The full wait is 600 s: 600 - 270 leaves 330 s, shown as 05:30.
    Clock::Advance(270);
    Frames(1);
    EXPECT_EQ(Countdown(), "05:30");
    // 270 + 330 = 600 s, so the gift must be back exactly when the wait ends, not a second later.
    Clock::Advance(330);
    Frames(1);
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(OffShown());
}

TEST_F(GiftTest, ItemGiftOffersTheItemAndWaitsForItsClaim) {
    SeedFor(false);
    lobby->OnClickBtnGift();
    WatchAd();
    ASSERT_TRUE(ui->PopupRewardEndGame->IsShow());
    const RewardEndGame& offered = ui->PopupRewardEndGame->_reward;
    // Hats are not among the kinds the gift hands out.
    EXPECT_NE(offered.Type, TypeEquipment::Hat);
    EXPECT_GE(offered.Id, 0);
    EXPECT_EQ(offered.NumberCoinReplace, 0);
    // The gift's item is offered in the same mode as a wheel prize, so the mode alone cannot tell
    // the two claims apart.
    EXPECT_EQ(ui->PopupRewardEndGame->mode, TypeDialogReward::LUCKY_WHEEL);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stamp(), "") << "the wait starts when the item is claimed";
    // While the offer is open the lobby already shows a full wait, although no stamp has been
    // written yet.
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Countdown(), "10:00");
    // Closed without a claim: nothing was taken, the gift is offered again.
    Frames(1);
    EXPECT_FALSE(GiftShown());
    ui->PopupRewardEndGame->Show(false, false);
    Frames(1);
    EXPECT_TRUE(GiftShown());
}

TEST_F(GiftTest, AFailedVideoLeavesTheButton) {
    // With a fill of zero the click gets no video, so there is no WatchAd here and the gift must
    // stay untouched.
    AdsFill(0.f);
    lobby->OnClickBtnGift();
    EXPECT_TRUE(GiftShown());
    EXPECT_EQ(Stamp(), "");
    EXPECT_EQ(Coins(), 0);
}

// A coin gift, then the clock moved back (and time spent in the lobby) and
// forward again: the wait is where it was.
TEST_F(GiftTest, AClockMovedBackAndForwardAgainGivesNoGiftBack) {
    struct Case {
        const char* name;
        double back;
        int frames;  // spent in the lobby on the earlier time
    } cases[] = {{"an hour for two seconds", 3600, 120}, {"a day for a frame", 86400, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeedFor(true);
        lobby->OnClickBtnGift();
        WatchAd();
        const std::string stamp = Stamp();
        ASSERT_FALSE(stamp.empty());
        // The stamp now lies in the future. Taken literally, an hour back would leave 3600 + 600 =
        // 4200 s to wait; the label must stay at the full 10:00 instead.
        Clock::Advance(-c.back);
        Frames(c.frames);
        EXPECT_EQ(Countdown(), "10:00");
        EXPECT_EQ(Stamp(), stamp) << "the stamp stays";
        // Back at the moment of the stamp, the whole wait is still ahead, so the detour neither
        // shortened nor restarted it.
        Clock::Advance(c.back);
        Frames(1);
        EXPECT_FALSE(GiftShown());
        EXPECT_EQ(Countdown(), "10:00");
        // Serving out the wait also brings the gift back for the next case, which starts by
        // clicking it.
        Clock::Advance(600);
        Frames(1);
        EXPECT_TRUE(GiftShown());
    }
}

// The reward popup's Claim starts the gift's wait only for the gift's item.
TEST_F(GiftTest, OnlyTheGiftsOwnClaimStartsItsWait) {
    SeedFor(false);
    lobby->OnClickBtnGift();
    WatchAd();
    ASSERT_TRUE(ui->PopupRewardEndGame->IsShow());
    ui->PopupRewardEndGame->OnClickBtnClaim();
    EXPECT_EQ(Stamp(), mv::DateTimeText::FormatUtc(Clock::Now()));
    PlayerDataManager::Instance->SetTimeLoginOpenGift("");
    lobby->ActiveMainLobby();
    Frames(1);
    ASSERT_TRUE(GiftShown());
    // A wheel prize, offered as the wheel offers it, and claimed.
    ASSERT_TRUE(ui->OpenPopupReward({TypeEquipment::Skin, 9, 0, 0}, TypeDialogReward::LUCKY_WHEEL));
    Frames(1);
    ui->PopupRewardEndGame->OnClickBtnClaim();
    Frames(1);
    EXPECT_EQ(Stamp(), "");
    EXPECT_TRUE(GiftShown());
}

// The gift's item is one the player does not own; with every item of the
// drawn kind owned, the gift pays coins.
TEST_F(GiftTest, AnOwnedItemIsNeverOffered) {
    const auto& icons = GameManager::Instance->DataTextureSkin;
    const std::pair<TypeEquipment, size_t> kinds[] = {{TypeEquipment::Skin, icons.SkinIcons.size()},
                                                      {TypeEquipment::Mouth, icons.MouthIcons.size()},
                                                      {TypeEquipment::Circle, icons.CircleIcons.size()},
                                                      {TypeEquipment::Eye, icons.EyeIcons.size()}};
    // Unlocks every id of the four kinds except `left`; -1 matches no id, so everything becomes
    // owned. Unlocks are not undone between cases, which is why the case with one item left has to
    // run first.
    auto ownAllBut = [&](int left) {
        for (auto [kind, count] : kinds)
            for (int id = 0; id < static_cast<int>(count); ++id)
                if (id != left) PlayerDataManager::Instance->SetUnlockSkin(kind, id);
    };
    struct Case {
        const char* name;
        bool oneLeft;
    } cases[] = {{"one item of each kind left", true}, {"every item owned", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int left = c.oneLeft ? 2 : -1;
        ownAllBut(left);
        for (int round = 0; round < 4; ++round) {
            PlayerDataManager::Instance->SetTimeLoginOpenGift("");
            lobby->ActiveMainLobby();
            Frames(1);
            // Coins add up over the rounds, so the payout is measured as a difference.
            const int coins = Coins();
            SeedFor(false);
            lobby->OnClickBtnGift();
            WatchAd();
            if (c.oneLeft) {
                ASSERT_TRUE(ui->PopupRewardEndGame->IsShow());
                // Id 2 is the one left in each kind, so the check holds whichever kind was drawn.
                EXPECT_EQ(ui->PopupRewardEndGame->_reward.Id, left);
                ui->PopupRewardEndGame->Show(false, false);  // not claimed: offered again next round
            } else {
                EXPECT_FALSE(ui->PopupRewardEndGame->IsShow());
                EXPECT_GE(Coins() - coins, 200);
                // Coins need no claim, so the wait starts as soon as they are paid.
                EXPECT_EQ(Stamp(), mv::DateTimeText::FormatUtc(Clock::Now()));
            }
            Frames(1);
        }
    }
}

TEST_F(GiftTest, UnreadableStampOffersTheGift) {
    // A stamp that cannot be parsed counts as no wait, so a bad save does not lock the gift away.
    PlayerDataManager::Instance->SetTimeLoginOpenGift("not a date");
    lobby->ActiveMainLobby();
    Frames(2);
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(OffShown());
}

// The countdown keeps the wall clock whatever covers the lobby or hides it.
TEST_F(GiftTest, TheCountdownRunsUnderEveryScreen) {
    struct Case {
        const char* name;
        std::function<void(bool)> show;
    } cases[] = {
        {"settings", [this](bool on) { ui->uISetting->Show(on, true); }},
        {"shop", [this](bool on) { on ? ui->OpenShopCharacter() : ui->ShopCharacter->Show(false, true); }},
        {"wheel", [this](bool on) { ui->luckyWheel->Show(on, true); }},
        {"chests", [this](bool on) { on ? ui->OpenPopupChestKey({}) : ui->popupChestKey->Show(false, true); }},
        {"reward popup", [this](bool on) {
             if (on) ui->OpenPopupReward({}, TypeDialogReward::END_GAME);
             else ui->PopupRewardEndGame->Show(false, true);
         }},
    };
    for (const Case& c : cases) {
        // Starts a wait without playing a gift. The stamp is taken from the current pinned time,
        // so the 600 s each case adds do not affect the next one.
        PlayerDataManager::Instance->SetTimeLoginOpenGift(mv::DateTimeText::FormatUtc(Clock::Now()));
        lobby->ActiveMainLobby();
        c.show(true);
        Frames(2);
        Clock::Advance(270);
        Frames(2);
        // Read while the screen is still open: the label has to be kept up to date underneath it.
        EXPECT_EQ(Countdown(), "05:30") << c.name;
        // The wait runs out under the open screen; the button is checked once that screen has
        // closed.
        Clock::Advance(330);
        Frames(2);
        c.show(false);
        Frames(2);
        EXPECT_TRUE(GiftShown()) << c.name;
        EXPECT_FALSE(OffShown()) << c.name;
    }
}

}  // namespace
