// The procedural art: catalogue names, sprites, determinism and the icon outline.
#include <gtest/gtest.h>

#include <set>

#include "content/art/ArtLibrary.h"
#include "content/art/Canvas.h"
#include "content/art/IconPainter.h"
#include "content/art/Palette.h"
#include "content/rig/Attachments.h"

using namespace moonvale;

namespace {

TEST(ArtCatalogue, KindsHaveTheirCountsAndEveryNameHasASpriteInTheAtlas) {
    // The expected catalogue sizes. Adding or removing a cosmetic means changing its count here.
    const std::pair<CosmeticKind, size_t> counts[] = {
        {CosmeticKind::Skin, 15}, {CosmeticKind::Eye, 12},  {CosmeticKind::Mouth, 12}, {CosmeticKind::Circle, 10},
        {CosmeticKind::Hat, 8},   {CosmeticKind::Hair, 8},  {CosmeticKind::Glass, 6},  {CosmeticKind::Hand, 6}};
    for (auto [kind, n] : counts) {
        const auto& list = ArtLibrary::List(kind);
        ASSERT_EQ(list.size(), n);
        for (size_t i = 0; i < n; ++i) {
            // An id is the item's position in its kind's list, so inserting in the middle would
            // shift the ids after it.
            EXPECT_EQ(list[i].id, static_cast<int>(i));
            auto s = ArtLibrary::Sprite(list[i].name);
            ASSERT_NE(s, nullptr) << list[i].name;
            EXPECT_EQ(s->name, list[i].name);
            EXPECT_EQ(s->texture, ArtLibrary::Atlas());
            EXPECT_EQ(s->size(), glm::vec2(ArtLibrary::CellSize));
            // Worn attachments need a 3D shape under the same name as well as an icon.
            if (Cosmetics::IsAttachment(kind)) {
                EXPECT_NE(Attachments::Shape(list[i].name), nullptr) << list[i].name;
            }
        }
    }
    EXPECT_EQ(ArtLibrary::List(CosmeticKind::Skin)[14].name, "Skin14");
    EXPECT_EQ(Cosmetics::IdOf(CosmeticKind::Hat, "HatBeanie"), 7);
    // The lookup stays within one kind: a hair name asked for as a hat gives -1.
    EXPECT_EQ(Cosmetics::IdOf(CosmeticKind::Hat, "HairBun"), -1);
    EXPECT_EQ(ArtLibrary::Sprite("NoSuchIcon"), nullptr);
}

TEST(ArtCatalogue, GameIconsExistAndNoTwoSpritesShareACell) {
    for (const char* name : {"Hunter", "Wolf", "Bodyguard", "Witch", "Seer", "Lycan", "Coin", "Key", "Apple", "Pear",
                             "Banana", "Cherry", "Grape", "Box", "Spike", "JumpPad", "Card0", "Card7", "CardBack"})
        EXPECT_NE(ArtLibrary::Sprite(name), nullptr) << name;
    std::set<std::pair<float, float>> cells;
    for (auto& n : ArtLibrary::IconNames()) {
        auto s = ArtLibrary::Sprite(n);
        ASSERT_NE(s, nullptr) << n;
        // insert reports false in second when the corner is already in the set, which means two
        // icons were given the same cell.
        EXPECT_TRUE(cells.insert({s->rect.x, s->rect.y}).second) << n;
        EXPECT_LE(s->rect.x + s->rect.z, ArtLibrary::AtlasSize);
        // In a rect, x and y are the corner, z the width and w the height. The height is checked
        // against the texture, since the atlas may be shorter than it is wide.
        EXPECT_LE(s->rect.y + s->rect.w, s->texture->height());
    }
    // The atlas holds its icons and no empty row of cells.
    const int perRow = ArtLibrary::AtlasSize / ArtLibrary::CellSize;
    // Rounds up to whole rows: with 8 cells per row, 20 icons would give (20 + 7) / 8 = 3 rows.
    const int rows = static_cast<int>((ArtLibrary::IconNames().size() + perRow - 1) / perRow);
    EXPECT_EQ(ArtLibrary::Atlas()->height(), rows * ArtLibrary::CellSize);
}

TEST(ArtDeterminism, DrawingAgainGivesIdenticalPixels) {
    auto atlas = ArtLibrary::Atlas();
    auto skin = ArtLibrary::SkinTexture(6);
    auto eye = ArtLibrary::EyeTexture(3);
    // Copies of the bytes, taken before the cache is cleared, so the comparison does not depend on
    // the old textures.
    std::vector<uint8_t> before = atlas->pixels(), skinBefore = skin->pixels(), eyeBefore = eye->pixels();
    ArtLibrary::ClearCache();
    // The old atlas is still held by the local pointer, so a new one cannot reuse its address and
    // the pointers differ only if it was rebuilt.
    EXPECT_NE(ArtLibrary::Atlas(), atlas);  // really drawn again
    EXPECT_EQ(ArtLibrary::Atlas()->pixels(), before);
    EXPECT_EQ(ArtLibrary::SkinTexture(6)->pixels(), skinBefore);
    EXPECT_EQ(ArtLibrary::EyeTexture(3)->pixels(), eyeBefore);
}

TEST(ArtTextures, SkinsAndFacesDifferFromEachOther) {
    // Starting j at i + 1 compares each pair once: 105 pairs of skins here, 66 pairs each of eyes
    // and mouths below.
    for (int i = 0; i < 15; ++i)
        for (int j = i + 1; j < 15; ++j)
            EXPECT_NE(ArtLibrary::SkinTexture(i)->pixels(), ArtLibrary::SkinTexture(j)->pixels()) << i << " " << j;
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j) {
            EXPECT_NE(ArtLibrary::EyeTexture(i)->pixels(), ArtLibrary::EyeTexture(j)->pixels()) << i << " " << j;
            EXPECT_NE(ArtLibrary::MouthTexture(i)->pixels(), ArtLibrary::MouthTexture(j)->pixels()) << i << " " << j;
        }
    // Faces are see-through around the features: the corners are clear.
    auto eye = ArtLibrary::EyeTexture(0);
    EXPECT_EQ(eye->GetPixel(0, 0).a, 0.f);
    EXPECT_EQ(eye->GetPixel(eye->width() - 1, eye->height() - 1).a, 0.f);
}

// The colour distance is taken over RGB in the 0 to 1 range, so 0.06 allows about 15 of 255 levels
// in a single channel. Alpha is tested apart, which rules out faint edge pixels.
bool IsOutline(const glm::vec4& c) {
    return glm::length(glm::vec3(c) - glm::vec3(palette::Outline)) < 0.06f && c.a > 0.9f;
}

// Walks in from each side of an icon along every 4th row and column: the first
// solid pixel met must be the outline colour (nearly always).
TEST(ArtIcons, EveryIconIsDrawnAndHasTheOutlineOnItsBorder) {
    for (const std::string& name : IconPainter::Names()) {
        auto c = IconPainter::Paint(name);
        ASSERT_NE(c, nullptr) << name;
        int solid = 0, hits = 0, outlined = 0;
        for (int y = 0; y < c->height(); ++y)
            for (int x = 0; x < c->width(); ++x) solid += c->At(x, y).a > 0.5f;
        // The limit is 16384 / 12 = 1365 pixels, about a twelfth of the cell.
        EXPECT_GT(solid, 128 * 128 / 12) << name << " is nearly blank";
        for (int k = 0; k < IconPainter::Size; k += 4)
            for (glm::ivec2 dir : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                // Each ray starts on the side it walks away from: for k = 20, direction (1, 0)
                // starts at (0, 20), (-1, 0) at (127, 20) and (0, -1) at (20, 127).
                glm::ivec2 p = dir.x ? glm::ivec2(dir.x > 0 ? 0 : 127, k) : glm::ivec2(k, dir.y > 0 ? 0 : 127);
                for (; p.x >= 0 && p.y >= 0 && p.x < 128 && p.y < 128; p += dir)
                    if (c->At(p.x, p.y).a > 0.95f) {
                        // Only the first nearly opaque pixel of a ray counts. The 0.95 limit
                        // passes over the antialiased rim, whose alpha is partial, and the break
                        // keeps the icon's inner colours out of the tally.
                        ++hits;
                        outlined += IsOutline(c->At(p.x, p.y));
                        break;
                    }
            }
        // Without a hit the share test below would pass as 0 >= 0.
        ASSERT_GT(hits, 0) << name;
        // Sub-pixel tips (star points, tines) may show their own colour on a ray or two.
        EXPECT_GE(outlined, hits * 95 / 100) << name;
        // The outline leaves a clear margin: nothing touches the cell's edge.
        for (int k = 0; k < 128; ++k)
            EXPECT_TRUE(c->At(k, 0).a < 0.01f && c->At(0, k).a < 0.01f && c->At(k, 127).a < 0.01f &&
                        c->At(127, k).a < 0.01f)
                << name << " touches the edge at " << k;
    }
}

TEST(ArtCanvas, ShapesAreAntialiasedAndOutlineGrowsByItsWidth) {
    Canvas c(64, 64);
    // The fractional radius makes the circle's edge cut through pixels on row 32, which the
    // partial cover count below relies on.
    c.Circle({32, 32}, 10.3f, palette::Red);
    EXPECT_GT(c.At(32, 32).a, 0.99f);
    // This point is 18 px from the centre, well outside the radius of 10.3.
    EXPECT_EQ(c.At(32, 50).a, 0.f);
    // Edge pixels are partly covered, not all or nothing.
    int partial = 0;
    for (int x = 0; x < 64; ++x) partial += c.At(x, 32).a > 0.05f && c.At(x, 32).a < 0.95f;
    EXPECT_GT(partial, 0);
    // The outline takes the outer radius from 10.3 to 14.3, so a point 12 px from the centre lies
    // in it and one 16 px away lies outside.
    c.Outline(4.f, palette::Outline);
    EXPECT_TRUE(IsOutline(c.At(32, 32 - 12)));  // 2 px beyond the circle
    EXPECT_EQ(c.At(32, 32 - 16).a, 0.f);        // beyond the outline
    // The outline leaves the fill alone: the centre is still exactly red.
    EXPECT_EQ(glm::vec3(c.At(32, 32)), glm::vec3(palette::Red));
}

}  // namespace
