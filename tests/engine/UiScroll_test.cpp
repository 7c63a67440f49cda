// The paged scroll view: drag and release snap to the nearest page; code moves it.
#include <gtest/gtest.h>

#include "engine/ui/PagedScrollView.h"
#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;

class UiScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* viewport = Box("shop", canvas, {0, 200, 1080, 800});
        view = viewport->gameObject()->AddComponent<PagedScrollView>();
        for (int i = 0; i < 3; ++i) {
            auto* page = RectTransform::Create("page" + std::to_string(i), &view->content->transform());
            page->gameObject()->AddComponent<Image>();
        }
        view->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
        Frames(1);
    }
    // A slow drag (no flick) across the viewport, then time to settle.
    void Drag(float fromX, float toX, int frames = 40) {
        AutomationDriver d([this] { Frames(1); });
        std::string error;
        bool quit = false;
        char line[128];
        std::snprintf(line, sizeof line, "drag %g 600 %g 600 %g", fromX, toX, frames / 60.0);
        ASSERT_TRUE(d.Execute(line, 1, error, quit)) << error;
        Frames(30);
    }
    float ContentX() const { return view->content->anchoredPosition.x; }
    PagedScrollView* view = nullptr;
    std::vector<int> changes;
};

TEST_F(UiScrollTest, ReleaseSnapsToTheNearestPage) {
    EXPECT_EQ(view->pageCount(), 3);
    Drag(900, 900 - 0.3f * 1080);  // under half a page: back to page 0
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_NEAR(ContentX(), 0.f, 0.01f);
    EXPECT_TRUE(changes.empty());

    Drag(900, 900 - 0.6f * 1080);  // past half: page 1
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_NEAR(ContentX(), -1080.f, 0.01f);
    EXPECT_EQ(GameObject::Find("page1")->GetComponent<RectTransform>()->rect(), glm::vec4(0, 200, 1080, 800));

    Drag(100, 1000, 60);  // back past the start: stops at page 0, not before it
    EXPECT_EQ(view->currentPage(), 0);
    Drag(1000, 50, 60);
    Drag(1000, 50, 60);
    Drag(1000, 50, 60);  // past the end: stays on the last page
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_NEAR(ContentX(), -2160.f, 0.01f);
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1, 2}));
}

TEST_F(UiScrollTest, QuickFlickTurnsAPageAndCodeMovesIt) {
    Drag(900, 900 - 0.2f * 1080, 3);  // short but fast
    EXPECT_EQ(view->currentPage(), 1);

    view->GoToPage(2, false);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_NEAR(ContentX(), -2160.f, 0.01f);
    view->GoToPage(0);  // animated
    Frames(2);
    EXPECT_TRUE(view->isMoving());
    Frames(30);
    EXPECT_FALSE(view->isMoving());
    EXPECT_NEAR(ContentX(), 0.f, 0.01f);
    view->GoToPage(9, false);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0, 2}));
}

TEST_F(UiScrollTest, DraggingAButtonOnAPageDoesNotClickIt) {
    int clicks = 0;
    ButtonBox("buy", &GameObject::Find("page0")->transform(), {100, 100, 600, 400}, &clicks);
    Frames(1);
    Drag(400, 100);
    EXPECT_EQ(clicks, 0);
    Tap({400, 500});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
