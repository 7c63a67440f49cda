// The draw list reuses an element's placed vertices only while its mesh, place
// and alpha stay the same: after any change the list must be what a UI system
// that never saw the earlier frames builds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;

// The scene is one tinted panel with a stretched label inside it and a CanvasGroup on the panel,
// so a single draw list holds an image, glyph quads and a group alpha that reaches both. The three
// pointers let a test change each part on its own.
class UiDrawListReuseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panel = Box("Panel", canvas, {100, 200, 400, 300});
        panel->color = {0.2f, 0.4f, 0.6f, 1};
        auto* rt = RectTransform::Create("Label", &panel->transform());
        rt->Stretch();
        label = rt->gameObject()->AddComponent<Text>();
        label->SetText("Day 3");
        group = panel->gameObject()->AddComponent<CanvasGroup>();
    }
    // What a UI system with no memory of earlier lists builds now.
    UiDrawList Fresh() {
        UiSystem fresh;
        // The new system is given the same Canvas objects, so both systems read identical scene
        // state and can differ only in what they remember.
        for (Canvas* c : engine->Module<UiSystem>().Canvases()) fresh.AddCanvas(c);
        return fresh.BuildDrawList();
    }
    Image* panel = nullptr;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
};

void ExpectSame(const UiDrawList& got, const UiDrawList& want, const std::string& what) {
    // Fatal on purpose, as the loop below indexes both lists by the size of the first. It only
    // leaves this helper, so the caller goes on with its next change.
    ASSERT_EQ(got.vertices.size(), want.vertices.size()) << what;
    EXPECT_EQ(got.indices, want.indices) << what;
    for (size_t i = 0; i < got.vertices.size(); ++i) {
        EXPECT_EQ(got.vertices[i].position, want.vertices[i].position) << what << " vertex " << i;
        EXPECT_EQ(got.vertices[i].color, want.vertices[i].color) << what << " vertex " << i;
        EXPECT_EQ(got.vertices[i].uv, want.vertices[i].uv) << what << " vertex " << i;
    }
}

TEST_F(UiDrawListReuseTest, EveryChangeShowsInTheNextList) {
    UiSystem& ui = engine->Module<UiSystem>();
    // Builds once before any change, so that the first row, "nothing", already has placed vertices
    // it can reuse.
    ui.BuildDrawList();
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"nothing", [] {}},
        {"moved", [this] { RectTransform::Of(panel->gameObject())->anchoredPosition += glm::vec2(30, -40); }},
        {"resized", [this] { RectTransform::Of(panel->gameObject())->sizeDelta = {500, 100}; }},
        {"rotated", [this] { panel->transform().SetLocalEulerAngles({0, 0, 15}); }},
        {"faded", [this] { group->alpha = 0.5f; }},
        {"recoloured", [this] { panel->color = {1, 0, 0, 1}; }},
        {"new text", [this] { label->SetText("Night 4"); }},
        {"label hidden", [this] { label->gameObject()->SetActive(false); }},
        {"label back", [this] { label->gameObject()->SetActive(true); }},
        {"back as it was", [this] {
             // Undoes the relative move of the second row: +30, -40 and then -30, +40 cancel out.
             // The other fields are set back to the values from SetUp.
             RectTransform::Of(panel->gameObject())->anchoredPosition -= glm::vec2(30, -40);
             RectTransform::Of(panel->gameObject())->sizeDelta = {400, 300};
             panel->transform().SetLocalEulerAngles({0, 0, 0});
             group->alpha = 1.f;
             panel->color = {0.2f, 0.4f, 0.6f, 1};
             label->SetText("Day 3");
         }},
    };
    // The changes pile up, so their order matters: the "faded" list is also moved, resized and
    // rotated.
    for (const Change& c : changes) {
        c.apply();
        const UiDrawList& got = ui.BuildDrawList();
        ExpectSame(got, Fresh(), c.what);
    }
}

}  // namespace
