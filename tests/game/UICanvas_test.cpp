// The screen base: what Show does to the object, its place and its callbacks,
// the popup's background button, and which screen the back key closes.
#include <gtest/gtest.h>

#include "engine/platform/AppEvents.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UICanvasPopup.h"
#include "game/ui/UiController.h"
#include "tests/support/UiFixture.h"

using namespace moonvale;

namespace {

// Builds screens on a test canvas, opens and closes them through Show, and checks their active
// state, sibling order and callbacks. Sibling order stands for stacking, with a higher index
// further in front, and both Show and the back key depend on it. Closing requests come from direct
// calls, a tap on a popup's background, the back event or the driver's command. The back key tests
// need a UiController in the scene, started before the event is raised.
class UICanvasTest : public mvtest::UiTest {
protected:
    template <class T = UICanvas>
    T* Screen(const std::string& name, mv::Transform* parent = nullptr) {
        // Every screen fills the whole 1080 by 1920 canvas, and the component under test sits on
        // the same object as its image.
        mv::Image* img = Box(name, parent ? parent : canvas, {0, 0, 1080, 1920});
        return img->gameObject()->AddComponent<T>();
    }
    static int Index(UICanvas* s) { return s->transform().GetSiblingIndex(); }
};

TEST_F(UICanvasTest, ShowOpensAtTheTopAndCallsOpenOnce) {
    UICanvas* a = Screen("A");
    UICanvas* b = Screen("B");
    // Starts inactive, so the check after Show proves that it activates the object.
    a->gameObject()->SetActive(false);
    int opens = 0, closes = 0;
    a->ActionOpen = [&] { ++opens; };
    a->ActionClose = [&] {
        ++closes;
        EXPECT_TRUE(a->gameObject()->activeSelf()) << "ActionClose runs before the screen goes";
    };
    a->Show(true, true);
    EXPECT_TRUE(a->IsShow());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_GT(Index(a), Index(b));
    EXPECT_EQ(opens, 1);

    b->Show(true, true);  // b on top now
    EXPECT_GT(Index(b), Index(a));
    // A screen already shown comes to the front without a second ActionOpen, so an open handler
    // runs once for each opening.
    a->Show(true, true);  // already shown: only moves
    EXPECT_GT(Index(a), Index(b));
    EXPECT_EQ(opens, 1);

    a->Show(false, true);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(a->gameObject()->activeSelf());
    a->Show(false, true);  // closing a closed screen does nothing
    EXPECT_EQ(closes, 1);
}

TEST_F(UICanvasTest, ClosingFollowsTheDisableAndDestroyFlags) {
    struct Case {
        bool disable, destroy;
        bool destroyed;
    };
    // The disable flag wins when both are set: the object is hidden and kept. It is destroyed only
    // with disable off and destroy on, and with both off it is still hidden.
    for (Case c : {Case{true, false, false}, Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
        UICanvas* s = Screen("S");
        s->isDisableWhenClosed = c.disable;
        s->isDestroyWhenClosed = c.destroy;
        s->Show(true, true);
        // A Ref reads as null once its object is destroyed, which a plain pointer could not show.
        mv::Ref<mv::GameObject> go = s->gameObject();
        s->Show(false, true);
        // Destruction is given a frame to take effect before the reference is tested.
        Frames(1);
        SCOPED_TRACE(testing::Message() << "disable " << c.disable << " destroy " << c.destroy);
        EXPECT_EQ(!go, c.destroyed);
        if (go) {
            EXPECT_FALSE(go->activeSelf());
        }
    }
}

TEST_F(UICanvasTest, AutoSortingOffKeepsThePlace) {
    UICanvas* a = Screen("A");
    Screen("B");
    a->isAutoSetSortingLayer = false;
    a->Show(true, true);
    // A was created first and would have moved past B if Show had reordered it.
    EXPECT_EQ(Index(a), 0);
}

TEST_F(UICanvasTest, PopupClosesWhenItsBackgroundIsTapped) {
    engine->BeginConstruction();  // as a scene build: the fields are set before the popup wakes
    mv::Image* img = Box("Popup", canvas, {0, 0, 1080, 1920});
    mv::Button* bg = ButtonBox("BG", &img->transform(), {0, 0, 1080, 1920}, nullptr);
    auto* popup = img->gameObject()->AddComponent<UICanvasPopup>();
    popup->btnBG = bg;
    engine->EndConstruction();
    Frames(1);
    popup->Show(true, true);
    // The background covers the popup completely, so this point lies on it.
    Tap({540, 300});
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The test does not set this flag, so the popup has it by default.
    EXPECT_TRUE(popup->closesOnBack);
}

// The back key closes the topmost shown screen that closes on back, and only that one.
TEST_F(UICanvasTest, BackKeyClosesTheTopmostClosableScreen) {
    // Describes a stack of open screens and the one expected to close, which is matched by name.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> open;  // bottom to top: name, closes on back
        const char* closed;                               // null: nothing closes
    };
    const Case cases[] = {
        {"nothing open", {}, nullptr},
        {"only the lobby", {{"Lobby", false}}, nullptr},
        {"shop over the lobby", {{"Lobby", false}, {"Shop", true}}, "Shop"},
        {"settings over the shop", {{"Lobby", false}, {"Shop", true}, {"Settings", true}}, "Settings"},
        {"an end screen over the shop", {{"Shop", true}, {"UiWin", false}}, "Shop"},
    };
    auto* ui = mv::GameObject::Create("Ui")->AddComponent<UiController>();
    // Lets the controller start before the first back event is raised.
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UICanvas*> screens;
        for (auto& [name, closes] : c.open) {
            UICanvas* s = Screen(name);
            s->closesOnBack = closes;
            s->Show(true, true);
            screens.push_back(s);
        }
        // In the last case the front screen does not close on back. It is passed over and does not
        // block the key, so the shop beneath it closes.
        mv::AppEvents::Raise(mv::AppEvent::BackPressed);
        for (UICanvas* s : screens) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined.
            bool shouldClose = c.closed && s->gameObject()->name() == c.closed;
            EXPECT_EQ(s->IsShow(), !shouldClose) << s->gameObject()->name();
        }
        // Destroyed at once rather than at the end of a frame, so the next case does not find
        // these screens still on the canvas.
        for (UICanvas* s : screens) mv::DestroyImmediate(s->gameObject());
    }
    mv::DestroyImmediate(ui->gameObject());
}

TEST_F(UICanvasTest, DriverBackCommandPressesTheBackKey) {
    auto* ui = mv::GameObject::Create("Ui")->AddComponent<UiController>();
    UICanvas* shop = Screen("Shop");
    shop->closesOnBack = true;
    shop->Show(true, true);
    Frames(1);
    EXPECT_EQ(Run("back"), "");
    EXPECT_FALSE(shop->IsShow());
    // The command takes no argument, and an extra word gives an error message.
    EXPECT_NE(Run("back now"), "");
    mv::DestroyImmediate(ui->gameObject());
}

}  // namespace
