// 3D models shown inside the UI: where their Mesh3D command lands in the draw
// list and where their transform is put in canvas space.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiModel.h"
#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;

// Supplies a small 3D figure as a UI element and a shortcut for building the draw list. The tests
// need Build() for its effect too, as it is what puts a model's transform into canvas space.
class UiModelTest : public UiTest {
protected:
    // A figure element at a top-left canvas rect, its feet at the rect's bottom centre.
    UiModel* Figure(Transform* parent, glm::vec4 r) {
        auto* rt = RectTransform::Create("Suspect", parent);
        rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rt->pivot = {0.5f, 0.f};
        // The anchor is the parent's top left and y counts upwards, so going down is negative. The
        // rectangle {100, 200, 300, 400} gives (250, -600), its bottom centre.
        rt->anchoredPosition = {r.x + r.z * 0.5f, -(r.y + r.w)};
        rt->sizeDelta = {r.z, r.w};
        // Makes one model unit 200 canvas units long.
        rt->transform().SetLocalScale(glm::vec3(200.f));
        GameObject* body = GameObject::Create("Body");
        body->transform().SetParent(&rt->transform(), false);
        // Lifts the unit box by half its height, so that its base and not its middle rests on the
        // element's pivot.
        body->transform().SetLocalPosition({0.f, 0.5f, 0.f});
        body->AddComponent<MeshRenderer>()->mesh = Mesh::Box(glm::vec3(1.f));
        return rt->gameObject()->AddComponent<UiModel>();
    }
    const UiDrawList& Build() { return engine->Module<UiSystem>().BuildDrawList(); }
};

TEST_F(UiModelTest, ModelCommandKeepsItsPlaceInDrawOrder) {
    Box("behind", canvas, {0, 0, 1080, 1920});
    UiModel* model = Figure(canvas, {100, 200, 300, 400});
    Box("in front", canvas, {0, 1800, 1080, 120});
    const UiDrawList& l = Build();
    ASSERT_EQ(l.commands.size(), 3u) << "the two images must not merge across the model";
    EXPECT_EQ(l.commands[0].kind, UiDrawCommand::Triangles);
    EXPECT_EQ(l.commands[1].kind, UiDrawCommand::Mesh3D);
    EXPECT_EQ(l.commands[1].meshRoot, &model->transform());
    // The model adds no indices of its own. Its firstIndex only marks its place, so the triangles
    // after it start at the same index.
    EXPECT_EQ(l.commands[1].firstIndex, l.commands[0].indexCount);
    EXPECT_EQ(l.commands[2].kind, UiDrawCommand::Triangles);
    EXPECT_EQ(l.commands[2].firstIndex, l.commands[0].indexCount);
}

TEST_F(UiModelTest, TransformSitsAtThePivotInYUpCanvasUnits) {
    UiModel* model = Figure(canvas, {100, 200, 300, 400});
    // Only z matters here: building the list overwrites x and y with the pivot but has to leave
    // the depth as it was set.
    model->transform().SetPosition({0.f, 0.f, 50.f});
    Build();
    // Pivot: x 100 + 150, top-left y 600, so 1920 - 600 up from the bottom; z kept.
    glm::vec3 p = model->transform().position();
    EXPECT_NEAR(p.x, 250.f, 1e-3f);
    EXPECT_NEAR(p.y, 1320.f, 1e-3f);
    EXPECT_NEAR(p.z, 50.f, 1e-3f);
    // The 1 m box at scale 200 spans the canvas units 1320..1520 upwards.
    Transform* body = model->transform().GetChild(0);
    // The top of the box is 0.5 + 0.5 = 1 unit above the pivot, so 1320 + 200. Its right side is
    // 0.5 units out, so 250 + 100 = 350.
    EXPECT_NEAR(body->TransformPoint({0.f, 0.5f, 0.f}).y, 1520.f, 1e-2f);
    EXPECT_NEAR(body->TransformPoint({0.5f, -0.5f, 0.f}).x, 350.f, 1e-2f);
}

// The figure fills the panel, so its pivot is at x 500 + 200 = 700 and at 1000 + 600 = 1600 from
// the top. The clip area stays in units from the top left, while the model's y counts from the
// bottom, hence the 1920 - 1600.
TEST_F(UiModelTest, ModelFollowsItsParentAndItsMask) {
    Image* panel = Box("panel", canvas, {500, 1000, 400, 600});
    panel->gameObject()->AddComponent<Mask>();
    UiModel* model = Figure(&panel->transform(), {0, 0, 400, 600});
    const UiDrawList& l = Build();
    ASSERT_EQ(l.commands.size(), 2u);
    const UiDrawCommand& cmd = l.commands[1];
    EXPECT_TRUE(cmd.clip.rect) << "the mask above clips the model";
    EXPECT_EQ(cmd.clip.rectArea, glm::vec4(500, 1000, 400, 600));
    EXPECT_NEAR(model->transform().position().x, 700.f, 1e-3f);
    EXPECT_NEAR(model->transform().position().y, 1920.f - 1600.f, 1e-3f);
}

TEST_F(UiModelTest, HiddenOrDisabledModelsEmitNothing) {
    struct Case {
        const char* what;
        void (*hide)(UiModel*);
    };
    const Case cases[] = {
        {"component disabled", [](UiModel* m) { m->SetEnabled(false); }},
        {"object inactive", [](UiModel* m) { m->gameObject()->SetActive(false); }},
        {"canvas group at alpha 0", [](UiModel* m) { m->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f; }},
    };
    for (const Case& c : cases) {
        // Every case gets its own canvas, which is switched off at the end of the round. A model
        // that was wrongly drawn is then reported under its own case and not again under the later
        // ones.
        Transform* root = MakeCanvas(std::string("Canvas ") + c.what);
        c.hide(Figure(root, {100, 200, 300, 400}));
        for (const UiDrawCommand& cmd : Build().commands)
            EXPECT_NE(cmd.kind, UiDrawCommand::Mesh3D) << c.what;
        root->gameObject()->SetActive(false);
    }
}

}  // namespace
