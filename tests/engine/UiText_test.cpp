// Text layout: UTF-8, wrapping, alignment, best fit; and draw-list batching.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/UiFixture.h"

namespace {
using namespace mv;
using mvtest::UiTest;

// Bad input never stops the decoding: a broken byte becomes U+FFFD and the text around it is kept.
// In the four-byte case the payload bits 0x1F, 0x10 and 0x3A are joined six bits at a time into
// 0x1F43A.
TEST(UiTextUtf8, DecodesMultiByteAndReplacesBrokenBytes) {
    EXPECT_EQ(TextLayout::DecodeUtf8("Día 3 — ☾"), (std::vector<uint32_t>{'D', 0xED, 'a', ' ', '3', ' ', 0x2014, ' ', 0x263E}));
    EXPECT_EQ(TextLayout::DecodeUtf8("\xF0\x9F\x90\xBA"), (std::vector<uint32_t>{0x1F43A}));
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3"), (std::vector<uint32_t>{'a', 0xFFFD}));    // truncated
    EXPECT_EQ(TextLayout::DecodeUtf8("\x80z"), (std::vector<uint32_t>{0xFFFD, 'z'}));   // stray continuation
}

class UiTextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        font = Font::Default();
        // A fatal failure in SetUp keeps the test body from running, so Lay() can dereference the
        // font without a check.
        ASSERT_NE(font, nullptr) << "the bundled font is missing";
    }
    TextLayoutResult Lay(const std::string& s, glm::vec2 box, TextSettings st = {}) {
        return TextLayout::Build(*font, s, box, st);
    }
    std::shared_ptr<Font> font;
};

TEST_F(UiTextTest, GlyphsCountCodePointsNotBytesOrSpaces) {
    TextLayoutResult r = Lay("Día ☾", {1000, 200});
    // The string is eight bytes long, as í takes two and the moon three, but has five code points.
    // Glyph 1 is then í, which would not hold if bytes were counted.
    EXPECT_EQ(r.codepointCount, 5);
    EXPECT_EQ(r.glyphs.size(), 4u);  // the space has no quad
    EXPECT_EQ(r.glyphs[1].codepoint, 0xEDu);
}

TEST_F(UiTextTest, WrapsBetweenWordsWithinTheWidth) {
    TextSettings st;
    st.fontSize = 40;
    // Measures the text on one line first and derives the narrow box from it, so the test does not
    // rest on the metrics of the font.
    float oneLine = Lay("Who is the Witch?", {5000, 100}, st).lineWidths.at(0);
    TextLayoutResult wrapped = Lay("Who is the Witch?", {oneLine * 0.6f, 500}, st);
    ASSERT_EQ(wrapped.lineWidths.size(), 2u);
    for (float w : wrapped.lineWidths) EXPECT_LE(w, oneLine * 0.6f);
    // The font gives its line height at kBaseSize, so it is scaled to size 40 and counted once for
    // each of the two lines.
    EXPECT_NEAR(wrapped.height, 2 * font->lineHeight() * 40 / Font::kBaseSize, 0.01f);

    st.wrap = false;
    EXPECT_EQ(Lay("Who is the Witch?", {oneLine * 0.6f, 500}, st).lineWidths.size(), 1u);
    EXPECT_EQ(Lay("Day\n12", {5000, 500}, st).lineWidths.size(), 2u);  // explicit breaks always
    // A word longer than the line stays whole on its own line.
    EXPECT_EQ(Lay("a Werewolfhunting b", {60, 500}).lineWidths.size(), 3u);
}

TEST_F(UiTextTest, AlignmentPlacesLinesInTheBox) {
    TextSettings st;
    st.alignment = TextAnchor::UpperLeft;
    // The first glyph need not start exactly at x 0. Using its left-aligned position as the
    // reference cancels that out, so the later differences are pure alignment: the whole free
    // width for right, half of it for centre.
    float leftX = Lay("Hi", {800, 400}, st).glyphs.at(0).rect.x;
    st.alignment = TextAnchor::LowerRight;
    TextLayoutResult r = Lay("Hi", {800, 400}, st);
    float width = r.lineWidths.at(0);
    EXPECT_NEAR(r.glyphs.at(0).rect.x - leftX, 800 - width, 0.01f);
    // Layout y counts downwards, so a bottom-aligned block starts at 400 minus its height and the
    // glyph cannot begin above that.
    EXPECT_GT(r.glyphs.at(0).rect.y, 400 - r.height - 0.01f);
    st.alignment = TextAnchor::MiddleCenter;
    r = Lay("Hi", {800, 400}, st);
    EXPECT_NEAR(r.glyphs.at(0).rect.x - leftX, (800 - width) / 2, 0.01f);
}

TEST_F(UiTextTest, BestFitShrinksUntilTheTextFits) {
    TextSettings st;
    st.fontSize = 120;
    st.bestFit = true;
    // Without wrapping, a smaller font is the only way left to get the text into 300 units.
    st.wrap = false;
    TextLayoutResult r = Lay("Collect 250 gold", {300, 200}, st);
    EXPECT_LT(r.fontSize, 120);
    EXPECT_LE(r.lineWidths.at(0), 300.01f);
    st.bestFit = false;
    // The counter-check: at the full size of 120 the line is too wide, so the fit above really
    // came from shrinking.
    EXPECT_GT(Lay("Collect 250 gold", {300, 200}, st).lineWidths.at(0), 300);
}

TEST_F(UiTextTest, TextComponentDrawsGlyphsFromTheAtlasWithOutline) {
    auto* rt = RectTransform::Create("txt", canvas);
    rt->sizeDelta = {600, 100};
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText("Day 3");
    const UiDrawList& list = engine->Module<UiSystem>().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, font->atlas());
    EXPECT_TRUE(list.commands[0].alphaIsCoverage);
    // "Day 3" has four visible glyphs, as the space gets no quad, and each quad takes 6 indices,
    // 24 in all.
    EXPECT_EQ(list.commands[0].indexCount, 4u * 6u);
    t->outline = true;
    // The outline turns each glyph into nine quads, so 9 * 4 * 6 = 216 indices. It is switched on
    // after a list was already built, so the kept quads have to be dropped.
    EXPECT_EQ(engine->Module<UiSystem>().BuildDrawList().commands[0].indexCount, 9u * 4u * 6u);
}

// A label keeps its last quads while nothing they depend on changed: after
// every change its mesh must equal that of a label built fresh the same way.
TEST_F(UiTextTest, KeptQuadsFollowEveryChange) {
    auto make = [this](const char* name) {
        auto* rt = RectTransform::Create(name, canvas);
        rt->sizeDelta = {600, 100};
        return rt->gameObject()->AddComponent<Text>();
    };
    Text* kept = make("kept");
    kept->SetText("Day 3");
    glm::vec4 rect{0, 0, 600, 100};
    UiMesh first;
    // Gives the label quads to keep. Without this call the first change would be built from
    // nothing and prove nothing about reuse.
    kept->Populate(first, rect);
    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
        glm::vec4 rect;
    } changes[] = {
        {"text", [](Text& t) { t.SetText("Night 4"); }, {0, 0, 600, 100}},
        {"colour", [](Text& t) { t.color = {1, 0, 0, 1}; }, {0, 0, 600, 100}},
        {"tint", [](Text& t) { t.tint = {0.5f, 0.5f, 0.5f, 1}; }, {0, 0, 600, 100}},
        {"font size", [](Text& t) { t.SetFontSize(20); }, {0, 0, 600, 100}},
        {"alignment", [](Text& t) { t.SetAlignment(TextAnchor::MiddleRight); }, {0, 0, 600, 100}},
        {"rect moved", [](Text&) {}, {30, 40, 600, 100}},
        {"rect narrowed", [](Text& t) { t.settings.wrap = true; }, {30, 40, 90, 300}},
        {"outline", [](Text& t) { t.outline = true; }, {30, 40, 90, 300}},
        {"outline colour", [](Text& t) { t.outlineColor = {0, 0, 1, 1}; }, {30, 40, 90, 300}},
        {"text back", [](Text& t) { t.SetText("Day 3"); }, {30, 40, 90, 300}},
    };
    Text* fresh = nullptr;
    int n = 0;
    // The changes add up on the kept label, and each one is compared with a label that was never
    // drawn before. All properties the quads depend on must be copied below; a new one that is
    // left out would make the two differ for no fault of the reuse.
    for (const Change& c : changes) {
        c.apply(*kept);
        fresh = make(("fresh" + std::to_string(n++)).c_str());
        fresh->SetText(kept->text());
        fresh->color = kept->color;
        fresh->tint = kept->tint;
        // Carries font size, alignment and wrap over in one go.
        fresh->settings = kept->settings;
        fresh->outline = kept->outline;
        fresh->outlineColor = kept->outlineColor;
        // Populate appends to the mesh it is given, so every comparison needs two empty ones.
        UiMesh got, want;
        kept->Populate(got, c.rect);
        fresh->Populate(want, c.rect);
        ASSERT_EQ(got.vertices.size(), want.vertices.size()) << c.what;
        EXPECT_EQ(got.indices, want.indices) << c.what;
        for (size_t i = 0; i < got.vertices.size(); ++i) {
            EXPECT_EQ(got.vertices[i].position, want.vertices[i].position) << c.what << " vertex " << i;
            EXPECT_EQ(got.vertices[i].color, want.vertices[i].color) << c.what << " vertex " << i;
            EXPECT_EQ(got.vertices[i].uv, want.vertices[i].uv) << c.what << " vertex " << i;
        }
    }
    // Appending to a mesh that holds something already offsets the indices.
    UiMesh two;
    kept->Populate(two, {0, 0, 600, 100});
    const size_t once = two.vertices.size();
    kept->Populate(two, {0, 0, 600, 100});
    ASSERT_EQ(two.vertices.size(), 2 * once);
    // The middle index is the first one of the second copy. It has to be the first index of all
    // plus the vertices already there, or the second copy would draw the first one's vertices
    // again.
    EXPECT_EQ(two.indices[two.indices.size() / 2], two.indices[0] + once);
}

TEST_F(UiTest, AtlasSpritesBatchTogether) {
    SpriteAtlas atlas(256);
    auto panel = atlas.AddSolid("panel", {0.2f, 0.2f, 0.3f, 1.f});
    Texture iconTex(16, 16);
    iconTex.Fill({1, 0, 0, 1});
    auto icon = atlas.Add("icon", iconTex);
    ASSERT_NE(icon, nullptr);
    // Sharing one texture is what lets the panels and icons below go into the same draw command.
    EXPECT_EQ(icon->texture, panel->texture);
    EXPECT_EQ(atlas.texture()->GetPixel(static_cast<int>(icon->rect.x), static_cast<int>(icon->rect.y)),
              glm::vec4(1, 0, 0, 1));

    // 20 rows of panel + icon (40 elements), with a label per row drawn after them.
    Transform* list = &RectTransform::Create("list", canvas)->transform();
    // Makes the list as large as the canvas, so the boxes placed in it keep plain canvas
    // coordinates.
    RectTransform::Of(list->gameObject())->Stretch();
    for (int i = 0; i < 20; ++i) {
        Box("panel" + std::to_string(i), list, {0, i * 90.f, 500, 80})->sprite = panel;
        // Panel and icon alternate in draw order, so with separate textures almost every element
        // would start a new command.
        Box("icon" + std::to_string(i), list, {10, i * 90.f + 10, 60, 60})->sprite = icon;
    }
    const UiDrawList& d = engine->Module<UiSystem>().BuildDrawList();
    EXPECT_EQ(d.commands.size(), 1u);
    // One quad of 6 indices for each of the 40 elements, 240 in all: nothing was dropped to get
    // down to one command.
    EXPECT_EQ(d.commands[0].indexCount, 40u * 6u);

    // A masked group breaks the batch once (a different clip), not per element.
    Image* viewport = Box("viewport", canvas, {600, 0, 400, 400});
    // The viewport uses the atlas as well, so its own image brings no change of texture and only
    // the clip of its children can split the batch.
    viewport->sprite = panel;
    viewport->gameObject()->AddComponent<Mask>();
    for (int i = 0; i < 5; ++i) Box("m" + std::to_string(i), &viewport->transform(), {0, i * 50.f, 40, 40})->sprite = icon;
    // The five icons share one clip and so one command, which makes two together with the
    // unclipped one.
    EXPECT_EQ(engine->Module<UiSystem>().BuildDrawList().commands.size(), 2u);
}

}  // namespace
