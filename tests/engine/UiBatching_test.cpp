// How the UI pass groups draw-list commands into draws: same state merges
// across other commands only when nothing it moves past overlaps it.
#include <gtest/gtest.h>

#include "engine/render/UiPass.h"

namespace {
using namespace mv;

class UiBatchingTest : public ::testing::Test {
protected:
    std::shared_ptr<Texture> atlas = std::make_shared<Texture>(4, 4), glyphs = std::make_shared<Texture>(4, 4);
    UiDrawList list;
    // A quad command at a top-left canvas rect.
    void Quad(const std::shared_ptr<Texture>& tex, glm::vec4 r) {
        auto b = static_cast<uint32_t>(list.vertices.size());
        for (glm::vec2 p : {glm::vec2(r.x, r.y), {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}})
            list.vertices.push_back({p, {0, 0}, glm::vec4(1.f)});
        UiDrawCommand c;
        c.texture = tex;
        c.alphaIsCoverage = tex == glyphs;
        c.firstIndex = static_cast<uint32_t>(list.indices.size());
        c.indexCount = 6;
        list.indices.insert(list.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        list.commands.push_back(c);
    }
    void Model() {
        UiDrawCommand c;
        c.kind = UiDrawCommand::Mesh3D;
        c.firstIndex = static_cast<uint32_t>(list.indices.size());
        list.commands.push_back(c);
    }
    // The plan as quads (numbered in the order they were added) per draw, e.g.
    // {{0, 2}, {1, 3}}; a model's draw is {-1}.
    std::vector<std::vector<int>> PlanOrder() {
        std::vector<uint32_t> indices;
        std::vector<std::vector<int>> out;
        for (const UiPass::Batch& b : UiPass::Plan(list, indices)) {
            std::vector<int> members;
            if (b.command->kind == UiDrawCommand::Mesh3D) members.push_back(-1);
            // Quad n owns 6 indices over the vertices 4n..4n+3.
            for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) members.push_back(indices[i] / 4);
            out.push_back(members);
        }
        return out;
    }
};

TEST_F(UiBatchingTest, ButtonsSideBySideDrawInTwoCalls) {
    // Button faces with their labels on top, side by side: faces first, then labels.
    for (int i = 0; i < 3; ++i) {
        Quad(atlas, {i * 200.f, 0, 150, 60});
        Quad(glyphs, {i * 200.f + 20, 10, 100, 40});
    }
    EXPECT_EQ(PlanOrder(), (std::vector<std::vector<int>>{{0, 2, 4}, {1, 3, 5}}));
}

TEST_F(UiBatchingTest, OverlapKeepsTheOrder) {
    Quad(atlas, {0, 0, 100, 100});
    Quad(glyphs, {50, 50, 100, 100});  // over the first
    Quad(atlas, {120, 120, 50, 50});   // over the label: may not move under it
    EXPECT_EQ(PlanOrder(), (std::vector<std::vector<int>>{{0}, {1}, {2}}));
}

TEST_F(UiBatchingTest, MovesPastOnlyWhatItDoesNotTouch) {
    Quad(atlas, {0, 0, 100, 100});
    Quad(glyphs, {500, 500, 10, 10});  // far away
    Quad(atlas, {20, 20, 10, 10});     // joins the first draw
    Quad(glyphs, {25, 25, 10, 10});    // over the atlas quads: joins the label draw, drawn after them
    EXPECT_EQ(PlanOrder(), (std::vector<std::vector<int>>{{0, 2}, {1, 3}}));
}

TEST_F(UiBatchingTest, NothingMovesAcrossAModel) {
    Quad(atlas, {0, 0, 100, 100});
    Model();
    Quad(atlas, {300, 300, 100, 100});
    EXPECT_EQ(PlanOrder(), (std::vector<std::vector<int>>{{0}, {-1}, {1}}));
}

TEST_F(UiBatchingTest, DifferentClipsDoNotMerge) {
    Quad(atlas, {0, 0, 100, 100});
    Quad(atlas, {200, 0, 100, 100});
    list.commands[1].clip.rect = true;
    list.commands[1].clip.rectArea = {200, 0, 50, 50};
    EXPECT_EQ(PlanOrder(), (std::vector<std::vector<int>>{{0}, {1}}));
}

}  // namespace
