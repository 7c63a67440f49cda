/*
 * Paints the line-up's small interface pictures in code and hands them out as shared sprites. Each
 * accessor holds its sprite in a function-local static, so the first call paints it and later
 * calls return the same one, kept alive until the program ends. The bubble and the cloud carry
 * their own outline, while the other three are plain white shapes on a clear ground.
 */
#include "content/scenes/LineupArt.h"

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

namespace moonvale {
namespace {
std::shared_ptr<mv::Sprite> Finish(const Canvas& c, const char* name) {
    auto tex = c.ToTexture(name);
    return mv::Sprite::FromTexture(tex, name);
}
}  // namespace

std::shared_ptr<mv::Sprite> LineupArt::SpeechBubble() {
    static const auto sprite = [] {
        Canvas c(256, 128);
        c.Clear(palette::Clear);
        c.RoundRect({4, 4}, {252, 100}, 30, palette::White);
        // The tail starts at y 98, two pixels inside the body that ends at 100, so the two join
        // without a gap. The outline comes after both and goes round them as one shape.
        c.Polygon({{104, 98}, {140, 98}, {112, 124}}, palette::White);
        c.Outline(3.f, palette::Outline);
        return Finish(c, "SpeechBubble");
    }();
    return sprite;
}

std::shared_ptr<mv::Sprite> LineupArt::ThoughtCloud() {
    static const auto sprite = [] {
        Canvas c(192, 192);
        c.Clear(palette::Clear);
        // Six puffs of radius 44 overlap into one cloud, from x 12 to 180 and y 26 to 172; the two
        // small circles below trail off towards the thinker.
        const glm::vec2 puffs[] = {{96, 70}, {56, 84}, {136, 84}, {70, 120}, {122, 120}, {96, 128}};
        for (glm::vec2 p : puffs) c.Circle(p, 44, palette::White);
        c.Circle({70, 170}, 12, palette::White);
        c.Circle({56, 184}, 7, palette::White);
        c.Outline(3.f, palette::Outline);
        return Finish(c, "ThoughtCloud");
    }();
    return sprite;
}

std::shared_ptr<mv::Sprite> LineupArt::Rounded() {
    static const auto sprite = [] {
        Canvas c(128, 128);
        c.Clear(palette::Clear);
        c.RoundRect({2, 2}, {126, 126}, 34, {1, 1, 1, 1});
        return Finish(c, "Rounded");
    }();
    return sprite;
}

std::shared_ptr<mv::Sprite> LineupArt::Disc() {
    static const auto sprite = [] {
        Canvas c(128, 128);
        c.Clear(palette::Clear);
        // Radius 62 about the centre at 64 leaves a two-pixel clear margin, the same as the
        // rounded panel has.
        c.Circle({64, 64}, 62, {1, 1, 1, 1});
        return Finish(c, "Disc");
    }();
    return sprite;
}

std::shared_ptr<mv::Sprite> LineupArt::Ring() {
    static const auto sprite = [] {
        Canvas c(128, 128);
        c.Clear(palette::Clear);
        c.Ring({64, 64}, 54, 12, {1, 1, 1, 1});
        return Finish(c, "Ring");
    }();
    return sprite;
}

}  // namespace moonvale
