// The message popup and the waiting overlay: made from their resources on first
// use, kept across loads, the waiting overlay's time-out, and how the back key
// treats them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/scenes/SoundManagerPrefab.h"
#include "content/ui/Screens.h"
#include "engine/core/Prefab.h"
#include "engine/platform/AppEvents.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UiController.h"
#include "game/ui/WaitingCanvas.h"
#include "tests/support/UiFixture.h"

using namespace moonvale;

namespace {

// Drives the two popups by simulated frames and script taps. Each popup is created by its Instance
// call from the resources registered in the set-up, so the registration has to come before any
// test body. Time is counted in frames, sound is judged by the sound manager's play counts, and
// the back key is raised as an application event.
class PopupsTest : public mvtest::UiTest {
protected:
    void SetUp() override {
        // SDL's dummy audio driver needs no sound device. The variable is set before the base
        // set-up so that it is in place when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        UiTest::SetUp();
        mv::Resources::Clear();
        screens::RegisterPopupResources();
        sound = mv::Instantiate(SoundManagerPrefab())->GetComponent<SoundManager>();
    }
    void TearDown() override {
        mv::Resources::Clear();
        UiTest::TearDown();
    }
    int ButtonSounds() const {
        // Uses find, so a clip that was never played counts as 0 and the map is left unchanged.
        auto it = sound->OneShotCounts().find("AudioClickBtn");
        return it == sound->OneShotCounts().end() ? 0 : it->second;
    }
    // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so 14.9 s gives 894
    // frames even when the float product falls slightly under that.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    SoundManager* sound = nullptr;
};

TEST_F(PopupsTest, MessagePopupComesFromItsResourceAndStays) {
    EXPECT_FALSE(PopupDialogCanvas::IsInstantiated());
    PopupDialogCanvas* popup = PopupDialogCanvas::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->scene(), engine->DontDestroyScene());
    EXPECT_FALSE(popup->gameObject()->activeSelf());  // hidden until shown
    EXPECT_EQ(PopupDialogCanvas::Instance(), popup);
    popup->Show("No Video!");
    Frames(1);
    EXPECT_EQ(Run("expect PopupDialog/text text \"No Video!\""), "");
    // No tap is sent here: the message has to disappear by itself.
    EXPECT_EQ(Run("until PopupDialog visible 0"), "");
}

TEST_F(PopupsTest, OkClosesTheMessageWithOneButtonSound) {
    PopupDialogCanvas* popup = PopupDialogCanvas::Instance();
    EXPECT_EQ(ButtonSounds(), 0);  // being created makes no sound
    popup->Show("Not Enough Key");
    Frames(1);
    EXPECT_EQ(Run("tap btnClose"), "");
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(PopupsTest, WaitingHidesAtItsTimeOutThenRunsTheAction) {
    WaitingCanvas* waiting = WaitingCanvas::Instance();
    ASSERT_NE(waiting, nullptr);
    bool hiddenWhenRun = false;
    int fired = 0;
    // The action notes whether the overlay was already hidden when it ran, which fixes the order:
    // hide first, then call.
    waiting->Show("Please wait", [&] { ++fired, hiddenWhenRun = !waiting->isShow; }, 15.f);
    EXPECT_EQ(waiting->text->text(), "Please wait");
    Seconds(14.9f);
    EXPECT_TRUE(waiting->isShow);
    EXPECT_EQ(fired, 0);
    // Twelve more frames bring the total from 14.9 s to 15.1 s, just over the time-out.
    Seconds(0.2f);
    EXPECT_FALSE(waiting->isShow);
    EXPECT_FALSE(waiting->gameObject()->activeSelf());
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(hiddenWhenRun);
    Seconds(20.f);
    EXPECT_EQ(fired, 1);
}

TEST_F(PopupsTest, ShowingAgainReplacesThePendingTimeOut) {
    WaitingCanvas* waiting = WaitingCanvas::Instance();
    int first = 0, second = 0;
    waiting->Show("", [&] { ++first; }, 15.f);
    Seconds(10.f);
    waiting->Show("", [&] { ++second; }, 15.f);
    Seconds(10.f);  // 20 s after the first: it would have fired
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(waiting->isShow);
    // This is 15.2 s after the second Show and 25.2 s after the first, so just the second action
    // may have run.
    Seconds(5.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupsTest, HideCancelsTheTimeOut) {
    WaitingCanvas* waiting = WaitingCanvas::Instance();
    int fired = 0;
    waiting->Show("", [&] { ++fired; }, 2.f);
    Seconds(1.f);
    waiting->Hide();
    // Four seconds have passed since Show, twice the time-out.
    Seconds(3.f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(waiting->isShow);
}

// The waiting overlay swallows the back key; the message popup closes before any screen.
TEST_F(PopupsTest, BackKeyOrderWaitingThenMessageThenScreens) {
    auto* ui = mv::GameObject::Create("Ui")->AddComponent<UiController>();
    mv::Image* img = Box("Shop", canvas, {0, 0, 1080, 1920});
    auto* shop = img->gameObject()->AddComponent<UICanvas>();
    shop->closesOnBack = true;
    shop->Show(true, true);
    PopupDialogCanvas::Instance()->Show("No Internet!");
    WaitingCanvas::Instance()->Show("", nullptr, 15.f);
    Frames(1);
    // The state is checked right after each call with no frame in between, so the event must be
    // handled while it is being raised.
    auto back = [] { mv::AppEvents::Raise(mv::AppEvent::BackPressed); };
    back();
    EXPECT_TRUE(PopupDialogCanvas::Instance()->isShow);
    EXPECT_TRUE(shop->IsShow());
    WaitingCanvas::Instance()->Hide();
    back();
    EXPECT_FALSE(PopupDialogCanvas::Instance()->isShow);
    EXPECT_TRUE(shop->IsShow());
    back();
    EXPECT_FALSE(shop->IsShow());
    mv::DestroyImmediate(ui->gameObject());
}

}  // namespace
