/*
 * Feeds press, move and release events into the static Input state and checks what it reports once
 * a frame has run. The down and up flags hold for one frame, while the held state lasts from press
 * to release.
 */
#include "engine/core/Input.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
class InputTest : public mvtest::EngineTest {};
}

TEST_F(InputTest, PressHoldReleaseAreSeenOnTheirFrames) {
    Input::FeedPress({100, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    Input::FeedMove({150, 250});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(150, 250));
    Input::FeedRelease({150, 250});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);  // the touch is still reported on its up frame
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, LostReleaseDoesNotLeaveThePointerStuck) {
    Input::FeedPress({10, 10});
    Frames(1);
    // The platform never delivers the release; a new press arrives.
    Input::FeedPress({300, 300});
    Frames(1);
    // The second press closes the unreleased one and opens a new one, so both edges show in the
    // same frame.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::FeedRelease({300, 300});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TapWithinOneFrameStillCountsDownAndUp) {
    Input::FeedPress({5, 5});
    Input::FeedRelease({5, 5});
    // Both events are fed before this one frame, so it has to report both edges although the
    // button ends up released.
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}
