// The lucky wheel on the real main scene, with a pinned wall clock and videos
// granted or refused by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTimeText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/GameManager.h"
#include "game/economy/LuckyWheel.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UiController.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;
using mv::Clock;

namespace {

DataRewardLuckyWheel Gold(int amount) { return {TypeGift::GOLD, 0, amount, 0}; }
// The third field is the coin amount, and the last one is the coins paid in place of a skin the
// player already owns.
DataRewardLuckyWheel Skin(int id, int replace) { return {TypeGift::SKIN, id, 0, replace}; }

// Keeps the wheel, the video status and a log of the video requests together, so a test can change
// the answer and then count and time the tries.
class WheelTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
        // Frozen before the scene loads, so a stamp the wheel takes later can be compared with
        // Clock::Now() to the letter.
        Clock::Pin(Clock::Now());
        MainScene();
        ui = GameManager::Instance->UiController();
        wheel = ui->luckyWheel.get();
        ASSERT_NE(wheel, nullptr);
        // Notes when and for which placement a video was asked, and grants the reward inside the
        // call only when the status is ShowVideoReward. With another status the wheel sees just
        // the returned value.
        wheel->showAdsReward = [this](std::function<void()> onRewarded, const std::string& placement, bool) {
            tries.push_back(mv::Time::time());
            placements.push_back(placement);
            if (status == RewardAdStatus::ShowVideoReward) onRewarded();
            return status;
        };
    }
    PlayerDataManager& Store() { return *PlayerDataManager::Instance; }
    int Coins() { return GameManager::Instance->Profile()->GetGold(); }
    void Open() {
        ui->OpenLuckyWheel();
        Frames(1);
    }
    void Close() {
        wheel->OnBackPressed();
        Frames(1);
    }
    // Every piece the same, so the prize does not depend on the draw.
    void Pieces(DataRewardLuckyWheel piece) {
        // Works on a copy, leaving the store's own data alone. The wheel keeps a bare pointer to
        // it, so the copy is a member and not a local of this method.
        testData = Store().DataLuckyWheel;
        testData.ListDataRewrds.assign(8, piece);
        wheel->data = &testData;
    }
    // About 3.3 s at 60 frames a second, enough for one spin to come to rest but not for two in a
    // row.
    void FinishSpin() { Frames(200); }
    bool FreeUsable() const { return wheel->btnFreeSpin->interactable(); }
    bool VideoUsable() const { return wheel->btnVideoSpin->interactable(); }
    bool ClockShown() const { return wheel->objClockFreeSpin->activeSelf(); }
    std::string ClockText() const { return wheel->txtClockFreeSpin->text(); }
    // The popup may not exist yet, and that counts as not shown.
    bool RewardPopupShown() const { return ui->PopupRewardEndGame && ui->PopupRewardEndGame->IsShow(); }

    UiController* ui = nullptr;
    LuckyWheel* wheel = nullptr;
    DataLuckyWheel testData;
    RewardAdStatus status = RewardAdStatus::ShowVideoReward;
    std::vector<float> tries;
    std::vector<std::string> placements;
};

TEST_F(WheelTest, FirstOpening) {
    Open();
    EXPECT_TRUE(wheel->IsShow());
    EXPECT_TRUE(FreeUsable());
    EXPECT_FALSE(ClockShown());
    EXPECT_TRUE(VideoUsable());
    EXPECT_EQ(wheel->txtNumberDaily->text(), "3");
    EXPECT_EQ(wheel->txtNumberWatchVideo->text(), "0");
    // The first opening also stamps the day's video refill, in UTC.
    EXPECT_EQ(Store().GetTimeLoginSpinVideo(), mv::DateTimeText::FormatUtc(Clock::Now()));
}

TEST_F(WheelTest, FreeSpinWaitsHalfAnHourFromItsStamp) {
    Pieces(Gold(100));
    Open();
    wheel->OnClickBtnFreeSpin();
    // The free spin is spent and stamped at the click, before the wheel has stopped.
    EXPECT_FALSE(Store().GetFreeSpin());
    EXPECT_EQ(Store().GetTimeLoginSpinFreeWheel(), mv::DateTimeText::FormatUtc(Clock::Now()));
    // Free spins count towards the milestones too, although the counter is named after videos.
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 1);
    FinishSpin();
    EXPECT_EQ(Coins(), 100);
    Close();

    // 600 s of the 1800 s wait have gone, which leaves 20 minutes.
    Clock::Advance(600);
    Open();
    EXPECT_EQ(ClockText(), "20M 00S");
    EXPECT_TRUE(ClockShown());
    EXPECT_FALSE(FreeUsable());
    Frames(61);  // a countdown tick
    EXPECT_EQ(ClockText(), "20M 00S") << "the pinned clock did not move";
    // 605 s gone in all: 1800 - 605 = 1195 s, shown as 19M 55S.
    Clock::Advance(5);
    Frames(61);
    EXPECT_EQ(ClockText(), "19M 55S");
    Close();

    // 2465 s after the stamp, well past the half hour.
    Clock::Advance(31 * 60);
    Open();
    EXPECT_TRUE(FreeUsable());
    EXPECT_FALSE(ClockShown());
}

TEST_F(WheelTest, CountdownRunsWhileTheWheelIsHidden) {
    Open();
    wheel->OnClickBtnFreeSpin();
    FinishSpin();
    // The pieces are not fixed in this test, so the draw may bring up the reward popup; it is put
    // away before the wheel closes.
    if (RewardPopupShown()) ui->PopupRewardEndGame->Show(false, false);
    Close();
    EXPECT_TRUE(wheel->isCoutdown);
    // Exactly the length of the wait. The 70 frames that follow give the countdown at least one
    // tick to notice it with the wheel closed.
    Clock::Advance(1800);
    Frames(70);
    EXPECT_FALSE(wheel->isCoutdown);
    EXPECT_FLOAT_EQ(wheel->totalTimeReset, 0.f);
    EXPECT_TRUE(mv::GameObject::Find("RedDot")->activeSelf());
}

TEST_F(WheelTest, AClockMovedBackADayHoldsTheWaitUntilItIsPutRight) {
    Open();
    wheel->OnClickBtnFreeSpin();
    FinishSpin();
    Close();
    const std::string stamp = Store().GetTimeLoginSpinFreeWheel();
    // The clock is now a day before the stamp. The wait shows its full 30 minutes, neither
    // finished nor longer than half an hour.
    Clock::Advance(-86400);
    Open();
    EXPECT_EQ(ClockText(), "30M 00S");
    EXPECT_EQ(Store().GetTimeLoginSpinFreeWheel(), stamp) << "the stamp stays";
    Close();
    Clock::Advance(1801);
    Open();
    EXPECT_FALSE(FreeUsable()) << "half an hour on a clock still a day behind";
    Close();
    // Cancels both shifts so far and adds 600 s, so the clock stands 10 minutes after the stamp
    // and 20 minutes remain.
    Clock::Advance(86400 - 1801 + 600);
    Open();
    EXPECT_EQ(ClockText(), "20M 00S");
    Close();
    // Reaches the stamp plus 1800 s, the first moment at which the spin is due.
    Clock::Advance(1200);
    Open();
    EXPECT_TRUE(FreeUsable());
}

// The clock moved back, the wheel opened once, the clock moved forward again:
// five times running, nothing comes back before its time.
TEST_F(WheelTest, AClockMovedBackAndForwardAgainGivesNothingBack) {
    struct Case {
        const char* name;
        double back;
        std::function<void()> use;
        std::function<bool()> back_again;  // whether what was used is back
    } cases[] = {
        {"free spin, an hour", 3600, [this] { wheel->OnClickBtnFreeSpin(); },
         [this] { return FreeUsable() || !ClockShown() || ClockText() != "30M 00S"; }},
        {"video spins, a day", 86400,
         [this] {
             // Uses up all three of the day's video spins, each finished before the next is asked
             // for.
             for (int i = 0; i < 3; ++i) {
                 wheel->OnClickBtnVideoSpin();
                 Frames(2);
                 FinishSpin();
             }
         },
         [this] { return VideoUsable() || wheel->txtNumberDaily->text() != "0"; }},
    };
    Pieces(Gold(10));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        c.use();
        FinishSpin();
        EXPECT_FALSE(c.back_again());
        Close();
        // Opening while the clock is behind is the moment a stamp or a count could be rewritten,
        // so every round opens once there and once after the return.
        for (int round = 0; round < 5; ++round) {
            Clock::Advance(-c.back);
            Open();
            Close();
            Clock::Advance(c.back);
            Open();
            EXPECT_FALSE(c.back_again()) << "round " << round;
            Close();
        }
    }
}

// Stamps are instants: a zone change (UTC-11 to UTC+13, a day apart in local
// time) gives back neither the free spin nor the day's video spins.
TEST_F(WheelTest, AZoneChangeMovesNoWait) {
    // POSIX zone strings carry the opposite sign: "<-11>11" is eleven hours behind UTC, and
    // "<+13>-13" is thirteen ahead.
    mvtest::ScopedTimeZone zone("<-11>11");
    Pieces(Gold(10));
    Open();
    wheel->OnClickBtnFreeSpin();
    FinishSpin();
    for (int i = 0; i < 3; ++i) {
        wheel->OnClickBtnVideoSpin();
        Frames(2);
        FinishSpin();
    }
    Close();
    // Local time jumps by 24 hours while the instant stays the same, so the local date changes but
    // no time has passed.
    mvtest::ScopedTimeZone::Set("<+13>-13");
    Open();
    EXPECT_FALSE(FreeUsable());
    EXPECT_EQ(ClockText(), "30M 00S");
    EXPECT_EQ(wheel->txtNumberDaily->text(), "0");
    EXPECT_FALSE(VideoUsable());
}

// An older save holds its stamps in local time with no zone: they are read in
// the device's zone and stored again in UTC.
TEST_F(WheelTest, AnOlderSavesLocalStampsAreReadAndStoredInUtc) {
    mvtest::ScopedTimeZone zone("<+13>-13");
    const auto tenMinutesAgo = Clock::Now() - std::chrono::seconds(600);
    Store().SetFreeSpin(false);
    // Local text without a zone. Taken as UTC in this zone it would lie about thirteen hours
    // ahead, so the 20 minutes below prove that it was read as local time.
    Store().SetTimeLoginSpinFreeWheel(mv::DateTimeText::Format(tenMinutesAgo));
    Store().SetTimeLoginSpinVideo(mv::DateTimeText::Format(Clock::Now()));
    Store().SetNumberWatchDailyVideo(1);
    Open();
    EXPECT_EQ(ClockText(), "20M 00S");
    EXPECT_EQ(wheel->txtNumberDaily->text(), "1") << "refilled today already";
    EXPECT_EQ(Store().GetTimeLoginSpinFreeWheel(), mv::DateTimeText::FormatUtc(tenMinutesAgo));
    EXPECT_EQ(Store().GetTimeLoginSpinVideo(), mv::DateTimeText::FormatUtc(Clock::Now()));
}

TEST_F(WheelTest, UnreadableFreeSpinStampIsAFinishedWait) {
    Store().SetFreeSpin(false);
    // Plain words, no text at all, and something shaped like a date whose month and day cannot
    // exist.
    for (const char* stamp : {"garbage", "", "99/99/2026 1:00:00 PM"}) {
        Store().SetTimeLoginSpinFreeWheel(stamp);
        Open();
        EXPECT_TRUE(FreeUsable()) << stamp;
        EXPECT_FALSE(ClockShown()) << stamp;
        Close();
    }
}

TEST_F(WheelTest, TurnsRestOnTheChosenPiece) {
    for (int slot = 0; slot < 8; ++slot)
        for (float start : {0.f, 44.f, 90.f, 180.f, 359.f}) {
            const float turn = LuckyWheel::TurnFor(slot, start);
            // The limits are 4.125 and 6 full turns, so a spin has a visible length wherever the
            // wheel starts.
            EXPECT_LE(turn, -1485.f);
            EXPECT_GE(turn, -2160.f);
            // Brings the angle into 0 to 360, as fmod keeps the sign of a negative sum: -1755
            // becomes -315, and adding 360 gives 45, where slot 1 rests.
            const float rest = std::fmod(std::fmod(start + turn, 360.f) + 360.f, 360.f);
            EXPECT_NEAR(rest, std::fmod(45.f * slot, 360.f), 1e-3f) << slot << " from " << start;
        }
}

TEST_F(WheelTest, ASpinStopsWithItsPieceUnderThePointer) {
    Pieces(Gold(10));
    Open();
    for (int seed : {1, 2, 3, 4, 5}) {
        // A fixed seed makes the drawn slot repeatable, so a failure can be run again from the
        // seed in its message.
        mv::Random::InitState(seed);
        // Topped up on each pass, because every spin of this kind takes one of the day's three.
        Store().SetNumberWatchDailyVideo(3);
        wheel->StartRotateWheel(false);
        FinishSpin();
        // Eight pieces of 45 degrees each: slot 3, for example, comes to rest at 135.
        EXPECT_NEAR(wheel->Angle(), std::fmod(45.f * wheel->slotWheel, 360.f), 1e-3f);
        // The piece nearest the pointer (highest on screen) is the chosen one.
        int top = -1;
        float best = 1e9f;
        for (const auto& e : mv::UiAutomation::DumpUi()) {
            const std::string path = e["path"];
            for (int i = 0; i < 8; ++i)
                if (path.ends_with("Piece" + std::to_string(i) + "/iconReward")) {
                    // The rect holds x, y, width and height, so this is the icon's centre; a
                    // smaller y is higher on the screen. If no path matches, top stays -1 and the
                    // check fails.
                    const float y = e["rect"][1].get<float>() + e["rect"][3].get<float>() / 2;
                    if (y < best) best = y, top = i;
                }
        }
        EXPECT_EQ(top, wheel->slotWheel) << "seed " << seed;
    }
}

TEST_F(WheelTest, OwnedSkinPaysItsCoinsAndOpensNoPopup) {
    // Owned before the spin, so the prize turns into its 300 replacement coins.
    Store().SetUnlockSkin(TypeEquipment::Skin, 5);
    Pieces(Skin(5, 300));
    Open();
    wheel->OnClickBtnFreeSpin();
    FinishSpin();
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(RewardPopupShown());
}

TEST_F(WheelTest, NewSkinIsUnlockedWornAndOffered) {
    Pieces(Skin(9, 500));
    Open();
    wheel->OnClickBtnFreeSpin();
    FinishSpin();
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::Skin, 9));
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::Skin), 9);
    EXPECT_EQ(GameManager::Instance->Skin, GameManager::Instance->DataTextureSkin.GetSkin(9)) << "the look follows";
    EXPECT_TRUE(RewardPopupShown());
    // The 500 coins are only for a skin already owned, so a new one adds nothing.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WheelTest, ThirdSpinGrantsTheFirstMilestone) {
    Pieces(Gold(10));
    Open();
    ItemFreeReward& first = *wheel->listItemFreeSpin[0];
    EXPECT_TRUE(first.icon->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) {
        wheel->OnClickBtnVideoSpin();
        Frames(2);
        FinishSpin();
    }
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 3);
    // All the pieces are gold, so this unlock can only have come from the milestone.
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::Eye, 5));
    EXPECT_TRUE(RewardPopupShown());
    EXPECT_FALSE(first.icon->gameObject()->activeSelf());
    // The claimed milestone changes to its first background, while the next one still has its
    // second.
    EXPECT_EQ(first.imgBg->sprite, first.listSprBg[0]);
    EXPECT_EQ(wheel->listItemFreeSpin[1]->imgBg->sprite, wheel->listItemFreeSpin[1]->listSprBg[1]);
}

TEST_F(WheelTest, BarFillsAtTenSpinsAndStaysFull) {
    struct Case {
        int spins;
        float fill;
    } cases[] = {{0, 0.f}, {5, 0.5f}, {10, 1.f}, {14, 1.f}};
    for (auto c : cases) {
        // Stored before opening, because the bar is drawn from the count when the wheel opens.
        Store().SetNumberWatchVideoSpin(c.spins);
        Open();
        EXPECT_FLOAT_EQ(wheel->imgBarProcessWatchVideo->fillAmount, c.fill) << c.spins;
        // The marker travels with the fill: 5 spins put it at half of WidthBar, and 14 stop it at
        // the end.
        EXPECT_FLOAT_EQ(wheel->rectPointNumberWatchVideoSpin->anchoredPosition.x, c.fill * wheel->WidthBar);
        EXPECT_EQ(wheel->txtNumberWatchVideo->text(), std::to_string(c.spins));
        Close();
    }
}

TEST_F(WheelTest, VideoSpinsNeverGoBelowZero) {
    Pieces(Gold(10));
    Open();
    // Set after opening, since the first opening refills the count to 3. Init() then redraws the
    // buttons from the store.
    Store().SetNumberWatchDailyVideo(0);
    wheel->Init();
    EXPECT_FALSE(VideoUsable());
    // Goes past the disabled button to the spin itself, which must leave the stored count at 0 and
    // not take it to -1.
    wheel->StartRotateWheel(false);
    FinishSpin();
    EXPECT_EQ(Store().GetNumberWatchDailyVideo(), 0);
    EXPECT_EQ(wheel->txtNumberDaily->text(), "0");
}

TEST_F(WheelTest, NoSecondSpinWhileOneTurns) {
    Pieces(Gold(100));
    Open();
    wheel->OnClickBtnVideoSpin();
    Frames(2);
    ASSERT_TRUE(wheel->IsRotating());
    EXPECT_FALSE(FreeUsable());
    EXPECT_FALSE(VideoUsable());
    Frames(61);  // a countdown tick while turning must not free the button
    EXPECT_FALSE(FreeUsable());
    // Both calls come while the wheel turns and must change nothing: one prize of 100, one spin
    // counted, one video taken from three, and the free spin still there.
    wheel->OnClickBtnFreeSpin();
    wheel->StartRotateWheel(false);
    FinishSpin();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 1);
    EXPECT_EQ(Store().GetNumberWatchDailyVideo(), 2);
    EXPECT_TRUE(Store().GetFreeSpin());
    EXPECT_TRUE(FreeUsable());
}

// The video asked for, the free spin tapped before the video opens: the free
// spin turns, then the watched video's spin.
TEST_F(WheelTest, AVideoWatchedWhileAFreeSpinTurnsSpinsAfterIt) {
    std::function<void()> watched;
    wheel->showAdsReward = [&watched](std::function<void()> onRewarded, const std::string&, bool) {
        // Keeps the callback so the test can decide when the video ends; the status returned at
        // once only says that a video is coming.
        watched = std::move(onRewarded);  // the video opens later
        return RewardAdStatus::ShowVideoReward;
    };
    Pieces(Gold(100));
    Open();
    wheel->OnClickBtnVideoSpin();
    Frames(2);
    ASSERT_TRUE(watched);
    wheel->OnClickBtnFreeSpin();
    ASSERT_TRUE(wheel->IsRotating());
    Frames(30);
    watched();  // the video was watched to its end
    // Paid at once, though it turns later: a run that ends now keeps both prizes.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 2);
    EXPECT_EQ(Store().GetNumberWatchDailyVideo(), 2);
    // Ends the free spin only. The queued spin then starts by itself, and the totals must not move
    // again when it stops.
    FinishSpin();
    ASSERT_TRUE(wheel->IsRotating()) << "the video's spin turns next";
    EXPECT_EQ(Coins(), 200);
    FinishSpin();
    EXPECT_FALSE(wheel->IsRotating());
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 2);
    EXPECT_EQ(Store().GetNumberWatchDailyVideo(), 2);
    EXPECT_FALSE(Store().GetFreeSpin());
}

TEST_F(WheelTest, VideoThatNeverComesIsTriedFourTimesThenGivenUp) {
    status = RewardAdStatus::NoVideoNoInterstitialReward;
    Open();
    const float start = mv::Time::time();
    wheel->OnClickBtnVideoSpin();
    // 2.5 s, a full second past the fourth try, so a fifth would have shown up.
    Frames(150);
    ASSERT_EQ(tries.size(), 4u);
    // Tries fall half a second apart: at 0, 0.5, 1.0 and 1.5 s after the click.
    for (size_t i = 0; i < tries.size(); ++i) EXPECT_NEAR(tries[i] - start, 0.5f * i, 0.05f) << i;
    EXPECT_EQ(placements[0], "video_reward_lucky_wheel");
    EXPECT_TRUE(PopupDialogCanvas::Instance()->isShow);
    EXPECT_EQ(PopupDialogCanvas::Instance()->text->text(), "No Video!");
    // Logged once for the whole attempt, not once for each try.
    EXPECT_EQ(Events("Monetize_no_reward").size(), 1u);
    EXPECT_EQ(Events("Monetize_no_reward_no_interstitial").size(), 1u);
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 0);
}

TEST_F(WheelTest, NoInternetStopsAtOnce) {
    status = RewardAdStatus::NoInternet;
    Open();
    wheel->OnClickBtnVideoSpin();
    // The same time as with a missing video, so a retry would have had room to happen.
    Frames(150);
    EXPECT_EQ(tries.size(), 1u);
    EXPECT_EQ(PopupDialogCanvas::Instance()->text->text(), "No Internet!");
    EXPECT_EQ(Events("Monetize_reward_no_internet").size(), 1u);
    EXPECT_EQ(Events("Monetize_interstitial_no_internet").size(), 1u);
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 0);
}

TEST_F(WheelTest, RewardAfterClosingSpinsNothing) {
    Open();
    Close();
    // Calls the reward directly, as a late callback would, with the wheel already closed: nothing
    // turns, counts or pays.
    wheel->OnRewardVideo();
    FinishSpin();
    EXPECT_FALSE(wheel->IsRotating());
    EXPECT_EQ(Store().GetNumberWatchVideoSpin(), 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WheelTest, VideoSpinsRefillOnTheNextCalendarDay) {
    Clock::Pin(Clock::Now());
    Open();
    // Emptied after the opening that refilled it, so a 3 seen later must come from a new refill.
    Store().SetNumberWatchDailyVideo(0);
    Close();
    Clock::Advance(60);
    Open();
    EXPECT_EQ(wheel->txtNumberDaily->text(), "0") << "same day";
    Close();
    // A whole day later the date has certainly changed, and the count goes back to 3.
    Clock::Advance(86400);
    Open();
    EXPECT_EQ(wheel->txtNumberDaily->text(), "3");
}

// The free spin the wheel offers on a first opening is stored then, as the wheel's other keys are.
TEST_F(WheelTest, FirstOpeningStoresTheFreeSpin) {
    // Shows that the key is missing beforehand, so it is the opening that writes it.
    ASSERT_FALSE(mv::PlayerPrefs::HasKey("FreeSpin"));
    Open();
    ASSERT_TRUE(mv::PlayerPrefs::HasKey("FreeSpin"));
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(mv::PlayerPrefs::GetInt("FreeSpin", -1), 1);
    EXPECT_TRUE(FreeUsable());
}

}  // namespace
