// The in-level panels: the result button's answer, home, and the panel's setters.
#include "content/ui/PanelsShowcase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ResultUI.h"
#include "tests/support/UiFixture.h"

using namespace moonvale;

namespace {

// Each test builds one panel on the fixture's canvas, taps its buttons by script command and
// compares what the attached callbacks recorded. The setters are checked through the state they
// leave in the panel's own widgets.
class PanelsTest : public mvtest::UiTest {};

TEST_F(PanelsTest, TheResultButtonSaysNextOnlyWhenItReadsNext) {
    ResultUI* ui = BuildResultUI(canvas);
    ui->Initialize();  // a second time: still one answer a tap
    std::vector<bool> answers;
    ui->ResultLevel.AddListener([&answers](bool next) { answers.push_back(next); });
    int home = 0;
    ui->GoHomeEvt.AddListener([&home] { ++home; });
    // Only the exact text "Next" answers true. The lower-case form and the one with a trailing
    // space both answer false, just as "Retry" does.
    for (const char* label : {"Next", "Retry", "next", "Next "}) {
        // The tap of the round before hid the panel, so it must be active again before it can take
        // the next one.
        ui->gameObject()->SetActive(true);
        ui->SetResultText(label);
        Frames(1);
        ASSERT_EQ(Run("tap ResultUI/ResultBtn"), "") << label;
        EXPECT_FALSE(ui->gameObject()->activeSelf()) << label;
    }
    // Four taps give four answers, so the second Initialize has not doubled the button's listener.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
    ui->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(Run("tap ResultUI/HomeBtn"), "");
    EXPECT_EQ(home, 1);
    ui->SetResultActive(false);
    EXPECT_FALSE(ui->Result->activeSelf());
}

TEST_F(PanelsTest, TheGamePlayPanelRunsTheActionsItIsGiven) {
    GamePlayUI* ui = BuildGamePlayUI(canvas);
    int accused = 0, closed = 0;
    ui->OnClickAccuse([&accused] { ++accused; });
    ui->OnClickClose([&closed] { ++closed; });
    Frames(1);
    ASSERT_EQ(Run("tap GamePlayUI/Accuse"), "");
    ASSERT_EQ(Run("tap GamePlayUI/CloseBtn"), "");
    EXPECT_EQ(accused, 1);
    EXPECT_EQ(closed, 1);
    ui->SetAccuseActice(false);
    EXPECT_FALSE(ui->Accuse->gameObject()->activeSelf());
    ui->SetResultText("Wrong one!");
    EXPECT_EQ(ui->result->text(), "Wrong one!");
    ui->SetTitleTMP("Day 3");
    EXPECT_EQ(ui->TitleTMP->text(), "Day 3");
}

}  // namespace
