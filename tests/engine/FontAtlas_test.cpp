// The glyph atlas starts small and grows without moving what it holds.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include "engine/ui/Font.h"

namespace {
using namespace mv;

// Sum of the coverage inside a glyph's atlas rect.
int Coverage(const Texture& t, const Glyph& g) {
    int sum = 0;
    for (int y = 0; y < static_cast<int>(g.atlasRect.w); ++y)
        for (int x = 0; x < static_cast<int>(g.atlasRect.z); ++x)
            sum += t.pixels()[(static_cast<size_t>(g.atlasRect.y + y) * t.width() + g.atlasRect.x + x) * 4 + 3];
    return sum;
}

TEST(FontAtlas, GrowsForMoreGlyphsAndKeepsTheFirstOnes) {
    auto font = Font::Load(std::string(MOONVALE_SOURCE_DIR) + "/assets/fonts/Roboto-Regular.ttf");
    ASSERT_TRUE(font);
    std::shared_ptr<Texture> first = font->atlas();
    const Glyph a = font->GetGlyph('A');
    const int coverageA = Coverage(*first, a);
    ASSERT_GT(coverageA, 0);
    EXPECT_LE(first->height(), 256) << "a new font starts with a small atlas";
    // Latin letters with accents: far more than the first strip holds.
    for (uint32_t cp = 0x21; cp < 0x250; ++cp) font->GetGlyph(cp);
    std::shared_ptr<Texture> grown = font->atlas();
    EXPECT_GT(grown->height(), first->height());
    EXPECT_NE(grown, first) << "lists built before keep the old texture, whose uvs they hold";
    EXPECT_EQ(Coverage(*grown, font->GetGlyph('A')), coverageA) << "A stays where it was";
    EXPECT_EQ(font->GetGlyph('A').atlasRect, a.atlasRect);
    // Glyphs packed after the growth lie inside the new atlas and have pixels.
    const Glyph& late = font->GetGlyph(0x24F);
    EXPECT_LE(late.atlasRect.y + late.atlasRect.w, grown->height());
    EXPECT_GT(Coverage(*grown, late), 0);
}

}  // namespace
