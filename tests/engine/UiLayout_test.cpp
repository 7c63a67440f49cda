// Rect layout: anchors, pivots, sizes, scale and rotation, and the canvas scaler.
#include <gmock/gmock.h>

#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;

// Anchors and pivot are fractions with y up, so {0, 1} is the top left, and pos also counts y
// upwards. Only the expected rectangle has y down from the top, which is why a pos.y of -30 turns
// into 30 in the second row.
struct LayoutCase {
    const char* what;
    glm::ivec2 screen;
    glm::vec2 anchorMin, anchorMax, pivot, pos, size;
    glm::vec4 expected;  // top-left canvas units
};

class UiLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// The size is added to the span between the anchors: stretched over 1080x1920, a size of (-40,
// -100) leaves 1040x1820, with margins of 20 and 50. The bottom-right row has its pivot 10 in from
// the right and 10 up, so its left edge is 1080 - 10 - 100 = 970 and its top 1920 - 10 - 50 =
// 1860.
TEST_P(UiLayout, ElementRect) {
    const LayoutCase& c = GetParam();
    // The screen decides how tall the canvas is. At 1080x2340 it is 2340 units high, so an element
    // 100 above the bottom and 100 tall starts at 2140.
    Input::SetScreenSize(c.screen);
    auto* rt = RectTransform::Create("el", canvas);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    glm::vec4 r = rt->rect();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.expected[i], 0.01f) << c.what << " component " << i;
}

// The cases are named by index because their descriptions contain spaces and commas, which test
// names may not have.
INSTANTIATE_TEST_SUITE_P(
    Table, UiLayout,
    ::testing::Values(
        LayoutCase{"centred", {1080, 1920}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        LayoutCase{"top left, pivot top left, moved down", {1080, 1920}, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50},
                   {20, 30, 100, 50}},
        LayoutCase{"bottom right, pivot bottom right", {1080, 1920}, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50},
                   {970, 1860, 100, 50}},
        LayoutCase{"stretch with margins", {1080, 1920}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100},
                   {20, 50, 1040, 1820}},
        LayoutCase{"top bar stretched in x", {1080, 1920}, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150},
                   {0, 0, 1080, 150}},
        LayoutCase{"half-size screen keeps canvas units", {540, 960}, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50},
                   {20, 30, 100, 50}},
        LayoutCase{"taller screen: bottom anchor follows", {1080, 2340}, {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 100},
                   {200, 100}, {440, 2140, 200, 100}},
        LayoutCase{"wider screen letterboxed: canvas stays 1080x1920", {1920, 1920}, {1, 1}, {1, 1}, {1, 1}, {0, 0},
                   {100, 100}, {980, 0, 100, 100}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(UiTest, ChildLaysOutInsideParentWithScaleAndRotation) {
    auto* parent = Box("parent", canvas, {100, 100, 400, 400})->GetComponent<RectTransform>();
    auto* child = RectTransform::Create("child", &parent->transform());
    // A margin of 10 on every side of the 400 unit parent leaves 380, starting at 110.
    child->Stretch({10, 10, 10, 10});
    EXPECT_EQ(child->rect(), glm::vec4(110, 110, 380, 380));

    parent->transform().SetLocalScale({0.5f, 0.5f, 1.f});  // around the parent's top-left pivot
    EXPECT_EQ(parent->rect(), glm::vec4(100, 100, 200, 200));
    // The margin shrinks with the parent: 100 + 10 * 0.5 = 105, and the size is 380 * 0.5 = 190.
    EXPECT_EQ(child->rect(), glm::vec4(105, 105, 190, 190));

    parent->transform().SetLocalScale({1.f, 1.f, 1.f});
    child->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    child->SetAnchors({.5f, .5f}, {.5f, .5f});
    child->sizeDelta = {200, 100};
    // For a rotated element rect() gives the upright box around it, so width and height swap and
    // the corner is (300 - 50, 300 - 100).
    glm::vec4 r = child->rect();  // a 200x100 box turned a quarter around its centre (300, 300)
    EXPECT_NEAR(r.x, 250, 0.01f);
    EXPECT_NEAR(r.y, 200, 0.01f);
    EXPECT_NEAR(r.z, 100, 0.01f);
    EXPECT_NEAR(r.w, 200, 0.01f);
}

// The second number of safe is the inset at the top and the fourth the one at the bottom, both in
// screen pixels. The offset is where the canvas begins, counted from the top left of the screen.
struct ScaleCase {
    glm::ivec2 screen;
    glm::vec4 safe;
    glm::vec2 canvasSize;
    float scale;
    glm::vec2 offset;
};

// The scale normally comes from the width, but the canvas never gets shorter than 1920 in these
// rows. For 1536x2048 the width alone would leave a height of only 1440, so the height decides:
// 2048 / 1920 = 1.0667. The canvas then takes 1152 pixels across, and the other 384 are split into
// 192 on each side.
TEST_F(UiTest, CanvasScalerMatchesWidthLetterboxesAndRespectsSafeArea) {
    const ScaleCase cases[] = {
        {{1080, 1920}, {0, 0, 0, 0}, {1080, 1920}, 1.f, {0, 0}},
        {{540, 960}, {0, 0, 0, 0}, {1080, 1920}, 0.5f, {0, 0}},
        {{1080, 2340}, {0, 0, 0, 0}, {1080, 2340}, 1.f, {0, 0}},
        {{1536, 2048}, {0, 0, 0, 0}, {1080, 1920}, 1.0666667f, {192, 0}},  // 4:3 tablet
        {{1080, 2400}, {0, 100, 0, 60}, {1080, 2240}, 1.f, {0, 100}},        // notch and home bar
    };
    for (const ScaleCase& c : cases) {
        CanvasScaling s = CanvasScaler::Compute(c.screen, c.safe);
        EXPECT_NEAR(s.canvasSize.x, c.canvasSize.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.canvasSize.y, c.canvasSize.y, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.scale, c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.offset.x, c.offset.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.offset.y, c.offset.y, 0.01f) << c.screen.x << "x" << c.screen.y;
    }
    // Screen <-> canvas round trip with a letterbox and a safe area.
    Input::SetScreenSize({1536, 2048});
    CanvasScaler::SetSafeArea({0, 40, 0, 0});
    glm::vec2 p = CanvasScaler::ScreenToCanvas(CanvasScaler::CanvasToScreen({100, 200}));
    EXPECT_NEAR(p.x, 100, 0.01f);
    EXPECT_NEAR(p.y, 200, 0.01f);
    // Screen y counts upwards, so the top of the canvas lies 40 pixels below 2048.
    EXPECT_NEAR(CanvasScaler::CanvasToScreen({0, 0}).y, 2048 - 40, 0.01f);
}

TEST_F(UiTest, SetNativeSizeAndPreserveAspect) {
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(64, 32));
    Image* img = Box("icon", canvas, {0, 0, 10, 10});
    img->sprite = sprite;
    img->SetNativeSize();
    EXPECT_EQ(img->GetComponent<RectTransform>()->size(), glm::vec2(64, 32));

    img->GetComponent<RectTransform>()->sizeDelta = {100, 100};
    img->preserveAspect = true;
    UiMesh mesh;
    img->Populate(mesh, {0, 0, 100, 100});
    // Fatal, because the corners are read by index below. Vertices 0 and 2 are opposite corners of
    // the quad.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(0, 25));  // 100 x 50, centred vertically
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(100, 75));
}

}  // namespace
