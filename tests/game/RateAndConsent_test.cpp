// The rating popup and its review flow, and the consent popup, on the main scene.
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/services/AdConsent.h"
#include "game/services/InAppReview.h"
#include "game/ui/PopupGDPR.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/UiController.h"
#include "game/ui/WaitingCanvas.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Plays the rating and consent popups on the loaded main scene. A rating goes from the chosen star
// through Confirm; five stars lead on to the review sheet, which the test replaces by a recorder
// that it closes itself, while four stars end at once. Consent is followed from the first offer
// through the answer to a later launch, with the stored flags and the consent listener as
// witnesses.
class RateTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ServicesTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
        InAppReview::Reset();
        MainScene();
        popup = PopupRateGame::Instance();
        ASSERT_NE(popup, nullptr);
        // The store's sheet is the test's: it records and is closed by the test.
        InAppReview::SetSheet([this](std::function<void(int)> close) {
            ++sheets;
            // Keeping the callback leaves the review open until the test calls it, so the state
            // during the review can be checked.
            closeSheet = std::move(close);
        });
    }
    // Counts the images that show the second sprite of the pair, the full star; each comparison
    // adds 0 or 1.
    int FullStars() const {
        int n = 0;
        for (auto& img : popup->listImgStar) n += img->sprite == popup->listSprStar[1];
        return n;
    }
    // Reads the object's active state because the popup's isShow stays true even after it has
    // closed.
    bool Shown() const { return popup->gameObject()->activeSelf(); }
    PopupRateGame* popup = nullptr;
    int sheets = 0;
    std::function<void(int)> closeSheet;
};

TEST_F(RateTest, FourStarsCloseWithoutAReview) {
    EXPECT_FALSE(Shown());  // made hidden
    popup->Show();
    Frames(1);
    EXPECT_TRUE(Shown());
    // Confirm stays hidden until a star is chosen, and then it takes the place of the refusal
    // button.
    EXPECT_FALSE(popup->btnConfirm->gameObject()->activeSelf());
    EXPECT_TRUE(popup->btnNoThanks->gameObject()->activeSelf());
    ASSERT_EQ(Run("tap RateContent/btnStar4"), "");
    EXPECT_EQ(popup->star, 4);
    EXPECT_EQ(FullStars(), 4);
    EXPECT_TRUE(popup->btnConfirm->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnNoThanks->gameObject()->activeSelf());
    ASSERT_EQ(Run("tap RateContent/btnConfirm"), "");
    Frames(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(sheets, 0);
    // Below five stars the store log stays empty too, so the review flow wasn't even started.
    EXPECT_TRUE(Lines("store.jsonl").empty());
}

TEST_F(RateTest, FiveStarsAskForTheReviewAndCloseWhenItEnds) {
    popup->Show();
    popup->OnClickStar(5);
    popup->Confirm();
    Frames(3);
    ASSERT_EQ(sheets, 1);
    EXPECT_TRUE(Shown());  // until the review flow ends
    // While the review is open the waiting overlay is shown as well, and both must be gone once it
    // ends.
    EXPECT_TRUE(WaitingCanvas::Instance()->isShow);
    closeSheet(5);
    Frames(3);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(WaitingCanvas::Instance()->isShow);
    EXPECT_TRUE(popup->isShow);  // stays set once shown
    auto lines = Lines("store.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // The number handed to the close callback ends up in the last of the three log lines.
    EXPECT_EQ(lines[2]["stars"], 5);
}

TEST_F(RateTest, OfflineTheReviewErrorIsLoggedAndThePopupStillCloses) {
    // Set before Confirm, so the review flow finds the network already gone.
    mv::Reachability::SetOverride(false);
    popup->Show();
    popup->OnClickStar(5);
    popup->Confirm();
    Frames(3);
    EXPECT_EQ(sheets, 0);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(mv::Debug::Contains("NetworkError"));
}

TEST_F(RateTest, TheThirdStarAfterTheFifthLeavesThree) {
    popup->Show();
    popup->OnClickStar(5);
    EXPECT_EQ(FullStars(), 5);
    popup->OnClickStar(3);
    // Choosing a lower star also empties the ones above it: the fourth and fifth lose their full
    // sprite.
    EXPECT_EQ(FullStars(), 3);
    EXPECT_EQ(popup->star, 3);
}

// Loads no scene in its set-up, because the test must wipe the preferences before each first
// launch.
class ConsentTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ServicesTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
    }
};

TEST_F(ConsentTest, OfferedOnceWhateverTheAnswerAndTheAdNetworkHearsAtOnce) {
    std::vector<bool> heard;
    // The listener refers to a local vector, so its id is kept and it is removed before the test
    // ends.
    const int listener = AdConsent::AddListener([&heard](bool agreed) { heard.push_back(agreed); });
    // The refusal comes first and the agreement second, so the flags checked after the loop are
    // those of the agreement.
    for (const char* answer : {"PopupGDPR/btnNoAgree", "PopupGDPR/btnAgree"}) {
        mv::PlayerPrefs::DeleteAll();
        // First launch: the lobby offers it before Play.
        MainScene();
        Frames(600);  // through the start to the lobby
        PopupGDPR* popup = GameManager::Instance->UiController()->popupGDPR.get();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->gameObject()->activeSelf()) << answer;
        // The flag is already stored before either button is tapped: being offered counts, not
        // being answered.
        EXPECT_EQ(mv::PlayerPrefs::GetInt("showGDPR", 0), 1);
        ASSERT_EQ(Run(std::string("tap ") + answer), "");
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        // Later launches never offer it again.
        EXPECT_TRUE(popup->IsChecked());
        MainScene();
        Frames(600);
        // The popup is looked up again because the scene has been loaded anew since the pointer
        // was taken.
        EXPECT_FALSE(GameManager::Instance->UiController()->popupGDPR->gameObject()->activeSelf());
        EXPECT_TRUE(GameManager::Instance->UiController()->popupGDPR->IsChecked());
    }
    AdConsent::RemoveListener(listener);
    // Two entries for four launches: a launch without an offer tells the listener nothing.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(mv::PlayerPrefs::GetInt("agreeGDPR", 0), 1);
    EXPECT_TRUE(AdConsent::Agreed());
}

}  // namespace
