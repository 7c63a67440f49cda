// Filled images: which parts of the rectangle a fill amount covers.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;

// Whether a point of the image's own space is inside one of the mesh's triangles.
bool Covers(const UiMesh& m, glm::vec2 p) {
    // Twice the signed area of the triangle a, b, c. With y up it is positive when c lies to the
    // left of the line from a to b, and zero when it lies on that line.
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                  c = m.vertices[m.indices[i + 2]].position;
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // A point is outside only if the signs are mixed, so either winding works and points on an
        // edge count as covered. For the triangle (0,0), (100,0), (100,100) the point (75,25)
        // gives 2500, 2500 and 5000, which is inside, while (25,75) gives 7500, 7500 and -5000,
        // which is outside.
        if (!(neg && pos)) return true;
    }
    return false;
}

// Sample points by quadrant of a 100x100 rect (y up): top-right, top-left, bottom-left, bottom-right.
const glm::vec2 kTR{75, 75}, kTL{25, 75}, kBL{25, 25}, kBR{75, 25};

// One row of the fill table. What origin means depends on the method: for Horizontal 0 is left and
// 1 is right, for Vertical 0 is bottom, and for Radial360 0 is bottom and 2 is top.
struct FillCase {
    const char* what;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<glm::vec2> inside, outside;
};

// Checks each fill by points that must and must not be covered, so it does not depend on how the
// mesh is cut into triangles. An amount of 0.125 is 45 degrees, from the top centre to the top
// right corner: (60, 90) is about 14 degrees round and covered, (90, 60) is about 76 degrees round
// and not.
TEST_F(UiTest, FillAmountsCoverTheExpectedArea) {
    using M = Image::FillMethod;
    const FillCase cases[] = {
        {"radial from top clockwise, a quarter", M::Radial360, 2, true, 0.25f, {kTR, {60, 95}}, {kTL, kBL, kBR}},
        {"radial from top clockwise, a half", M::Radial360, 2, true, 0.5f, {kTR, kBR}, {kTL, kBL}},
        {"radial from top counter-clockwise, a quarter", M::Radial360, 2, false, 0.25f, {kTL}, {kTR, kBL, kBR}},
        {"radial from bottom clockwise, a quarter", M::Radial360, 0, true, 0.25f, {kBL}, {kTR, kTL, kBR}},
        {"radial, full", M::Radial360, 2, true, 1.f, {kTR, kTL, kBL, kBR, {1, 1}, {99, 99}}, {}},
        {"radial, 0.125 stops at the corner", M::Radial360, 2, true, 0.125f, {{60, 90}}, {{90, 60}, kTL}},
        {"horizontal from left, a quarter", M::Horizontal, 0, true, 0.25f, {{10, 50}, {24, 90}}, {{26, 50}, kTR}},
        {"horizontal from right, a half", M::Horizontal, 1, true, 0.5f, {kTR, kBR}, {kTL, kBL}},
        {"horizontal, full", M::Horizontal, 0, true, 1.f, {kTL, kBR, {99, 1}}, {}},
        {"vertical from bottom, a quarter", M::Vertical, 0, true, 0.25f, {{50, 10}}, {{50, 30}, kTR}},
    };
    Image* img = Box("fill", canvas, {0, 0, 100, 100});
    img->type = Image::Type::Filled;
    for (const FillCase& c : cases) {
        // One image serves all rows, so each row sets all four fill fields and takes nothing over
        // from the row before.
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        // New for each row, so that triangles of an earlier fill cannot cover a point of this one.
        UiMesh mesh;
        img->Populate(mesh, {0, 0, 100, 100});
        for (glm::vec2 p : c.inside) EXPECT_TRUE(Covers(mesh, p)) << c.what << " should cover " << p.x << "," << p.y;
        for (glm::vec2 p : c.outside) EXPECT_FALSE(Covers(mesh, p)) << c.what << " should not cover " << p.x << "," << p.y;
    }
}

TEST_F(UiTest, ZeroFillDrawsNothingAndUvsFollowTheSprite) {
    auto tex = std::make_shared<Texture>(100, 100);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->rect = {0, 0, 50, 100};  // the left half of the texture
    Image* img = Box("fill", canvas, {0, 0, 100, 100});
    img->sprite = sprite;
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.f;
    UiMesh mesh;
    img->Populate(mesh, {0, 0, 100, 100});
    EXPECT_TRUE(mesh.indices.empty());

    img->fillAmount = 0.5f;
    img->Populate(mesh, {0, 0, 100, 100});
    float maxU = 0;
    for (auto& v : mesh.vertices) maxU = std::max(maxU, v.uv.x);
    // The sprite takes 50 of the texture's 100 pixels in x, so its u runs from 0 to 0.5, and half
    // of that ends at 0.25. A u of 0.5 here would mean the sprite was squeezed into the fill
    // instead of cut off.
    EXPECT_NEAR(maxU, 0.25f, 1e-5f);  // half the sprite's width of uv
}

}  // namespace
