// Which element a tap reaches, and the driver's UI commands.
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;
using ::testing::HasSubstr;

// Each button counts its clicks in its own int, so a tap that reached both of two overlapping
// buttons would fail the test just as one that reached the wrong button.
TEST_F(UiTest, TapReachesTheTopmostTargetInDrawOrder) {
    int back = 0, front = 0;
    ButtonBox("back", canvas, {100, 100, 300, 300}, &back);
    Button* f = ButtonBox("front", canvas, {200, 200, 300, 300}, &front);
    // Rects are x, y, width, height: back spans 100 to 400 and front 200 to 500 on both axes, so
    // 250 lies in both and 150 only in back.
    Tap({250, 250});  // overlap: the later sibling is on top
    Tap({150, 150});  // only the back one
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);

    f->transform().SetAsFirstSibling();  // now drawn first, so under
    Tap({250, 250});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 1);

    // A second canvas with a higher sort order draws over the first.
    Transform* top = MakeCanvas("Top", 5);
    int over = 0;
    ButtonBox("over", top, {0, 0, 1080, 1920}, &over);
    Tap({250, 250});
    EXPECT_EQ(over, 1);
    // Still 2: the tap on the upper canvas is used up there and does not go on to the button below
    // it.
    EXPECT_EQ(back, 2);
}

TEST_F(UiTest, CanvasGroupsAndInactiveParentsDecideWhatIsHit) {
    int under = 0, popup = 0;
    ButtonBox("under", canvas, {0, 0, 500, 500}, &under);
    // Made after "under" with the same rect, so it is drawn over it; popupBtn, its child, is drawn
    // over the panel in turn but fills only the first 100 units.
    Image* panel = Box("panel", canvas, {0, 0, 500, 500});
    ButtonBox("popupBtn", &panel->transform(), {0, 0, 100, 100}, &popup);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();

    EXPECT_EQ(HitAt({250, 250}), panel->gameObject());  // the panel blocks
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({250, 250})->name(), "under");  // lets taps through
    EXPECT_EQ(HitAt({50, 50})->name(), "under");    // for its children too
    group->blocksRaycasts = true;

    // blocksRaycasts takes the whole group out of hit testing, while interactable leaves it in and
    // only silences its buttons. The tap is swallowed here: had it fallen through, under would end
    // at 2, not 1.
    group->interactable = false;  // hit, but the button does not react
    Tap({50, 50});
    EXPECT_EQ(popup, 0);
    group->interactable = true;
    Tap({50, 50});
    EXPECT_EQ(popup, 1);

    panel->gameObject()->SetActive(false);  // an inactive parent hides its children
    EXPECT_EQ(HitAt({50, 50})->name(), "under");
    Tap({50, 50});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(under, 1);
}

TEST_F(UiTest, MasksClipRaycastsIntoTheirChildren) {
    Image* viewport = Box("viewport", canvas, {100, 100, 200, 200});
    // The viewport must not be a target itself, or a point inside the mask could hit it and the
    // nullptr checks would not speak for the child alone.
    viewport->raycastTarget = false;
    viewport->gameObject()->AddComponent<Mask>();
    Box("inside", &viewport->transform(), {0, 0, 600, 600});
    EXPECT_EQ(HitAt({150, 150})->name(), "inside");
    // The mask spans 100 to 300 on both axes, so 350 is outside it although the 600-unit child
    // extends that far.
    EXPECT_EQ(HitAt({350, 350}), nullptr);  // the child's rect reaches here, the mask does not

    viewport->GetComponent<Mask>()->shape = Mask::Shape::Circle;
    EXPECT_EQ(HitAt({200, 200})->name(), "inside");
    // The circle has its centre at (200, 200) and a radius of 100; (105, 105) is about 134 away,
    // so it is cut off although it lies inside the mask's rect.
    EXPECT_EQ(HitAt({105, 105}), nullptr);  // a corner outside the inscribed circle
}

TEST_F(UiTest, ClickNeedsDownAndUpOnTheSameElement) {
    int a = 0, b = 0;
    ButtonBox("a", canvas, {0, 0, 100, 100}, &a);
    ButtonBox("b", canvas, {200, 0, 100, 100}, &b);
    // Input takes screen positions, hence the conversion from canvas units. A frame runs after
    // each feed so that press, move and release are handled one after the other.
    Input::FeedPress(CanvasScaler::CanvasToScreen({50, 50}));
    Frames(1);
    EXPECT_TRUE(GameObject::Find("a")->GetComponent<Button>()->isPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::FeedMove(CanvasScaler::CanvasToScreen({250, 50}));
    Frames(1);
    Input::FeedRelease(CanvasScaler::CanvasToScreen({250, 50}));
    Frames(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // The button that took the press must drop its pressed state on release even though the
    // pointer has left it by then.
    EXPECT_FALSE(GameObject::Find("a")->GetComponent<Button>()->isPressed());

    // With nothing held down, the query follows the pointer alone; both buttons end at y = 100, so
    // no element is under this point.
    Input::FeedMove(CanvasScaler::CanvasToScreen({700, 700}));
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiTest, ButtonPressedLookTintsOrScales) {
    Button* b = ButtonBox("b", canvas, {0, 0, 100, 100}, nullptr);
    Image* face = b->GetComponent<Image>();
    Input::FeedPress(CanvasScaler::CanvasToScreen({50, 50}));
    Frames(1);
    EXPECT_EQ(face->tint, b->pressedColor);
    EXPECT_EQ(face->color, glm::vec4(1.f));  // the game's colour is left alone
    Input::FeedRelease(CanvasScaler::CanvasToScreen({50, 50}));
    Frames(1);
    EXPECT_EQ(face->tint, glm::vec4(1.f));

    // Switched while the button is up and its tint is back to white, so the scale look starts from
    // a clean state on the same button.
    b->transition = Button::Transition::Scale;
    Input::FeedPress(CanvasScaler::CanvasToScreen({50, 50}));
    Frames(1);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, b->pressedScale);
    Input::FeedRelease(CanvasScaler::CanvasToScreen({50, 50}));
    Frames(1);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
}

class UiDriverTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* panel = Box("UiWin", canvas, {0, 0, 1080, 1920});
        panel->raycastTarget = false;
        button = ButtonBox("btnCollectGold", &panel->transform(), {100, 100, 300, 100}, &clicks);
        auto* label = RectTransform::Create("Label", &button->transform());
        label->gameObject()->AddComponent<Text>()->SetText("Collect");
        // The label is stretched over the whole button, so the taps in these tests also show that
        // a button's own text does not count as covering it.
        label->Stretch();
    }
    Button* button = nullptr;
    int clicks = 0;
};

// Run gives back the error text of a command, empty when it succeeded. A target may be a bare
// name, a path starting below the canvas, or the full path; the three taps must all reach the same
// button, hence 3 clicks.
TEST_F(UiDriverTest, TapByNameOrPathClicks) {
    EXPECT_EQ(Run("tap btnCollectGold"), "");
    EXPECT_EQ(Run("tap UiWin/btnCollectGold"), "");
    EXPECT_EQ(Run("tap Canvas/UiWin/btnCollectGold"), "");
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Run("expect btnCollectGold text \"Collect\""), "");
}

// Each obstacle is lifted before the next is set up, so every message has a single cause. The
// final click count shows that a refused tap never reaches the button.
TEST_F(UiDriverTest, TapFailuresSayWhy) {
    EXPECT_THAT(Run("tap btnNeverMade"), HasSubstr("has had the name 'btnNeverMade' in this run"));
    EXPECT_THAT(Run("tap NeverAParent/btnCollectGold"), HasSubstr("has had the name 'NeverAParent' in this run"));
    // Names that exist, in an order that does not.
    EXPECT_EQ(Run("tap btnCollectGold/UiWin"), "tap: 'btnCollectGold/UiWin' not found");

    button->SetInteractable(false);
    EXPECT_EQ(Run("tap btnCollectGold"), "tap: 'btnCollectGold' is not interactable");
    button->SetInteractable(true);

    Image* cover = Box("Shade", canvas, {0, 0, 1080, 1920});
    EXPECT_EQ(Run("tap btnCollectGold"), "tap: 'btnCollectGold' is covered by 'Shade'");
    cover->gameObject()->SetActive(false);

    GameObject::Find("UiWin")->SetActive(false);
    EXPECT_THAT(Run("tap btnCollectGold"), HasSubstr("tap: 'btnCollectGold' is hidden"));
    EXPECT_THAT(Run("until btnCollectGold visible 0.2"), HasSubstr("not visible after 0.2 s"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriverTest, UntilAndExpect) {
    GameObject* win = GameObject::Find("UiWin");
    // The window stays active; a group alpha of 0 alone must make the button inside it count as
    // hidden.
    win->AddComponent<CanvasGroup>()->alpha = 0.f;
    // A limit of 0 still tests the condition once, so this passes because the button is hidden
    // already.
    EXPECT_EQ(Run("until btnCollectGold hidden 0"), "");
    // Shown by a routine-like delay: a component that fades the group in later.
    struct FadeIn : Component {
        int frames = 0;
        void Update() override {
            // At 60 frames a second, frame 30 comes after about half a second, well inside the 2
            // seconds the next command waits.
            if (++frames == 30) gameObject()->GetComponent<CanvasGroup>()->alpha = 1.f;
        }
    };
    win->AddComponent<FadeIn>();
    EXPECT_EQ(Run("until btnCollectGold visible 2"), "");
    EXPECT_EQ(Run("expect Label text \"Collect\""), "");
    EXPECT_EQ(Run("expect Label text \"Done\""), "expect: 'Label' text is \"Collect\", expected \"Done\"");
    EXPECT_EQ(Run("until btnCollectGold hidden 0.1"), "until: 'btnCollectGold' still visible after 0.1 s");
}

// A name no object has had in this run is a wrong name (a typo, a renamed element): it fails
// every command, the ones that would otherwise pass on "not there" too.
TEST_F(UiDriverTest, ANameNoObjectHasHadFailsEveryCommand) {
    // Paths are wrong in their last part or in their parent; one unknown name anywhere in the path
    // is enough.
    const char* lines[] = {
        "until btnNeverMade hidden 0",
        "until btnNeverMade hidden 0.1",
        "until btnNeverMade visible 0.1",
        "until UiWin/btnNeverMade hidden 0",
        "until NeverAParent/btnCollectGold hidden 0",
        "tap-if btnNeverMade",
        "tap-if NeverAParent/btnCollectGold",
        "tap btnNeverMade",
        "expect btnNeverMade text \"Collect\"",
        "expect btnNeverMade interactable false",
    };
    for (const char* line : lines) EXPECT_THAT(Run(line), HasSubstr("has had the name '")) << line;
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriverTest, AnElementThatIsGoneOrRenamedIsHidden) {
    Image* popup = Box("PopupGoneSoon", canvas, {0, 0, 200, 200});
    EXPECT_EQ(Run("until PopupGoneSoon visible 0"), "");
    Engine::Get().Destroy(popup->gameObject());
    // Lets the destruction take effect before the script looks for the element.
    Frames(2);
    EXPECT_EQ(Run("until PopupGoneSoon hidden 0"), "");
    // For an element that once existed, tap-if passes without doing anything, while a plain tap
    // fails.
    EXPECT_EQ(Run("tap-if PopupGoneSoon"), "");
    EXPECT_EQ(Run("tap PopupGoneSoon"), "tap: 'PopupGoneSoon' not found");
    // The old name was had in this run; the new one is the element's.
    button->gameObject()->SetName("btnCollectGoldRenamed");
    EXPECT_EQ(Run("until btnCollectGold hidden 0"), "");
    EXPECT_EQ(Run("tap btnCollectGoldRenamed"), "");
    EXPECT_EQ(clicks, 1);
    // Made and gone again while the script waits: its name was had all the same.
    struct Flash : Component {
        int frames = 0;
        RectTransform* badge = nullptr;
        void Update() override {
            // The badge lives from frame 10 to frame 20, inside the one-second wait, so no command
            // looks for it while it exists. The record of names must therefore come from the
            // objects themselves, not from earlier lookups.
            if (++frames == 10) badge = RectTransform::Create("FlashBadge", &transform());
            if (frames == 20) Engine::Get().Destroy(badge->gameObject());
        }
    };
    canvas->gameObject()->AddComponent<Flash>();
    EXPECT_EQ(Run("wait 1"), "");
    EXPECT_EQ(Run("until FlashBadge hidden 0"), "");
}

TEST_F(UiDriverTest, DumpListsVisibleElementsInCanvasUnits) {
    nlohmann::json ui = UiAutomation::DumpUi();
    // Points into ui, which has to stay alive and unchanged while btn is used.
    const nlohmann::json* btn = nullptr;
    for (auto& e : ui)
        if (e["name"] == "btnCollectGold") btn = &e;
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ((*btn)["path"], "Canvas/UiWin/btnCollectGold");
    EXPECT_EQ((*btn)["rect"], nlohmann::json::array({100.0, 100.0, 300.0, 100.0}));
    EXPECT_EQ((*btn)["interactable"], true);
    for (auto& e : ui)
        if (e["name"] == "Label") {
            EXPECT_EQ(e["text"], "Collect");
        }

    // Switching off the window must take its children out of a fresh dump too.
    GameObject::Find("UiWin")->SetActive(false);
    for (auto& e : UiAutomation::DumpUi()) EXPECT_NE(e["name"], "btnCollectGold");
}

}  // namespace
