/*
 * Paints the popups' icons, card backgrounds and pill shapes in code and turns each finished
 * canvas into a sprite. Icon looks up a drawing by name, runs it at the requested size and
 * remembers the sprite, while Card and Pill paint anew on each call. The icon drawings add their
 * own outline as the last step, so that it surrounds the complete shape.
 */
#include "content/art/PopupArt.h"

#include <functional>
#include <map>
#include <utility>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

namespace moonvale {
namespace {

glm::vec4 Darker(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

std::shared_ptr<mv::Sprite> ToSprite(const Canvas& c, const char* name) {
    return mv::Sprite::FromTexture(c.ToTexture(name));
}

// Icons are drawn in a 128-unit square, scaled by s.
using IconDraw = std::function<void(Canvas&, float s)>;

// Positions, line widths and the outline are all multiplied by s, which keeps the proportions at
// any size; a bare number in one of these drawings would look right at 128 px only.
void Note(Canvas& c, float s) {
    using namespace palette;
    c.Line({52 * s, 28 * s}, {52 * s, 92 * s}, 10 * s, White);
    c.Line({96 * s, 20 * s}, {96 * s, 84 * s}, 10 * s, White);
    c.Polygon({{47 * s, 24 * s}, {101 * s, 12 * s}, {101 * s, 34 * s}, {47 * s, 46 * s}}, White);
    c.Ellipse({40 * s, 94 * s}, {16 * s, 12 * s}, White);
    c.Ellipse({84 * s, 86 * s}, {16 * s, 12 * s}, White);
    c.Outline(4 * s, Outline);
}

void Speaker(Canvas& c, float s) {
    using namespace palette;
    const float pi = 3.14159265f;
    c.RoundRect({16 * s, 46 * s}, {44 * s, 82 * s}, 4 * s, White);
    c.Polygon({{36 * s, 48 * s}, {70 * s, 20 * s}, {70 * s, 108 * s}, {36 * s, 80 * s}}, White);
    // Both waves share the centre of the horn's wide end and open to the right, 54 degrees up and
    // down.
    c.Arc({70 * s, 64 * s}, 22 * s, -pi * 0.3f, pi * 0.3f, 8 * s, White);
    c.Arc({70 * s, 64 * s}, 42 * s, -pi * 0.3f, pi * 0.3f, 8 * s, White);
    c.Outline(4 * s, Outline);
}

void Phone(Canvas& c, float s) {
    using namespace palette;
    c.RoundRect({42 * s, 16 * s}, {86 * s, 112 * s}, 10 * s, White);
    c.RoundRect({48 * s, 26 * s}, {80 * s, 96 * s}, 4 * s, Sky);
    c.Circle({64 * s, 104 * s}, 4 * s, Navy);
    // Mirrors the shake lines: the left one zigzags between x 28 and 20, the right one between 100
    // and 108, so both bulge away from the phone.
    for (float side : {-1.f, 1.f}) {
        const float x = 64 * s + side * 36 * s;
        c.Polyline({{x, 38 * s}, {x + side * 8 * s, 50 * s}, {x, 62 * s}, {x + side * 8 * s, 74 * s}, {x, 86 * s}}, 6 * s, White);
    }
    c.Outline(4 * s, Outline);
}

// One shape for the earned and the empty star; the table below supplies the colours.
void Star(Canvas& c, float s, glm::vec4 face, glm::vec4 shine) {
    c.Polygon(StarPoints({64 * s, 68 * s}, 58 * s, 26 * s, 5), face);
    c.Polygon(StarPoints({56 * s, 56 * s}, 18 * s, 8 * s, 5), shine);
    c.Outline(5 * s, palette::Outline);
}

void House(Canvas& c, float s) {
    using namespace palette;
    c.Polygon({{14 * s, 64 * s}, {64 * s, 16 * s}, {114 * s, 64 * s}}, Red);
    c.RoundRect({28 * s, 58 * s}, {100 * s, 112 * s}, 4 * s, Cream);
    c.RoundRect({54 * s, 78 * s}, {74 * s, 112 * s}, 3 * s, Brown);
    c.Outline(4 * s, Outline);
}

void Padlock(Canvas& c, float s) {
    using namespace palette;
    // A whole ring is drawn, and the body from y 52 down covers its lower half, which leaves the
    // shackle.
    c.Ring({64 * s, 50 * s}, 26 * s, 12 * s, Silver);
    c.RoundRect({28 * s, 52 * s}, {100 * s, 114 * s}, 12 * s, Gold);
    c.Circle({64 * s, 78 * s}, 9 * s, DarkBrown);
    c.Line({64 * s, 80 * s}, {64 * s, 98 * s}, 7 * s, DarkBrown);
    c.Outline(5 * s, Outline);
}

void Tick(Canvas& c, float s) {
    using namespace palette;
    c.Circle({64 * s, 64 * s}, 54 * s, Green);
    c.Polyline({{36 * s, 66 * s}, {56 * s, 86 * s}, {94 * s, 44 * s}}, 14 * s, White);
    c.Outline(5 * s, Outline);
}

void ShieldIcon(Canvas& c, float s) {
    using namespace palette;
    c.Polygon({{64 * s, 10 * s}, {108 * s, 26 * s}, {102 * s, 76 * s}, {64 * s, 118 * s}, {26 * s, 76 * s}, {20 * s, 26 * s}},
              Teal);
    // A lighter facet on the right half only, starting at the middle line x 64; the tick comes
    // after it and crosses both halves.
    c.Polygon({{64 * s, 24 * s}, {96 * s, 36 * s}, {92 * s, 72 * s}, {64 * s, 104 * s}}, Shade(Teal, 1.18f));
    c.Polyline({{42 * s, 62 * s}, {58 * s, 78 * s}, {86 * s, 46 * s}}, 10 * s, White);
    c.Outline(5 * s, Outline);
}

void WifiCrossed(Canvas& c, float s) {
    using namespace palette;
    const glm::vec2 base{64.f * s, 96.f * s};
    const float pi = 3.14159265f;
    // The angles centre on -pi/2, straight up since y grows downwards. The radii are 24, 46 and
    // 68, and the red stroke follows so that it crosses the arcs.
    for (int i = 0; i < 3; ++i) c.Arc(base, (24.f + 22.f * i) * s, -pi * 0.78f, -pi * 0.22f, 10.f * s, Navy);
    c.Circle(base, 9.f * s, Navy);
    c.Line({18.f * s, 18.f * s}, {110.f * s, 110.f * s}, 12.f * s, Red);
    // White here, where the other icons in this table end with the dark outline.
    c.Outline(3.f * s, White);
}

void Cross(Canvas& c, float s) {
    using namespace palette;
    c.Circle({64 * s, 64 * s}, 54 * s, Red);
    c.Line({42 * s, 42 * s}, {86 * s, 86 * s}, 14 * s, White);
    c.Line({86 * s, 42 * s}, {42 * s, 86 * s}, 14 * s, White);
    c.Outline(5 * s, Outline);
}

// The keys are the names Icon accepts. A new picture needs a drawing function and a row here.
const std::map<std::string, IconDraw>& Icons() {
    static const std::map<std::string, IconDraw> table = {
        {"Music", Note},
        {"Sound", Speaker},
        {"Vibra", Phone},
        {"Star", [](Canvas& c, float s) { Star(c, s, palette::Gold, palette::Yellow); }},
        {"StarEmpty", [](Canvas& c, float s) { Star(c, s, palette::LightGrey, palette::Silver); }},
        {"Home", House},
        {"Lock", Padlock},
        {"Check", Tick},
        {"Shield", ShieldIcon},
        {"Close", Cross},
        {"NoSignal", WifiCrossed},
    };
    return table;
}

}  // namespace

std::shared_ptr<mv::Sprite> PopupArt::Icon(const std::string& name, int size) {
    // Keyed by name and size together, because each size is painted separately rather than scaled.
    // Entries are not removed, so a sprite stays alive even after its users have let go of it.
    static std::map<std::pair<std::string, int>, std::shared_ptr<mv::Sprite>> cache;
    auto key = std::make_pair(name, size);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto draw = Icons().find(name);
    // An unknown name gives null and leaves nothing in the cache.
    if (draw == Icons().end()) return nullptr;
    Canvas c(size, size);
    // A size of 64 gives a scale of 0.5, which halves the 128-unit drawing.
    draw->second(c, size / 128.f);
    return cache[key] = ToSprite(c, name.c_str());
}

std::shared_ptr<mv::Sprite> PopupArt::Card(int w, int h, glm::vec4 face, glm::vec4 rim, float radius) {
    Canvas c(w, h);
    // Height kept free below the card for its shadow. With h = 200 the shadow spans y 14 to 198,
    // the rim 4 to 186 and the face 14 to 176, so 12 px of shadow show underneath.
    const float shadow = 14.f;
    c.RoundRect({6.f, shadow}, {w - 6.f, h - 2.f}, radius, {0.f, 0.f, 0.f, 0.28f});
    c.RoundRect({4.f, 4.f}, {w - 4.f, h - shadow}, radius, rim);
    // Inset by 10 px on all sides, with a corner radius smaller by the same amount so that the rim
    // stays equally wide around the corners. This expects a radius of at least 10.
    c.RoundRect({14.f, 14.f}, {w - 14.f, h - shadow - 10.f}, radius - 10.f, face);
    return ToSprite(c, "Card");
}

std::shared_ptr<mv::Sprite> PopupArt::Pill(int w, int h, glm::vec4 face) {
    Canvas c(w, h);
    const float r = (h - 10.f) * 0.5f;
    // The darker shape lies lower than the face and shows beneath it as a thick edge. With h = 70
    // it spans y 10 to 68 and the face 2 to 58, so 10 px remain visible.
    c.RoundRect({2.f, 10.f}, {w - 2.f, h - 2.f}, r, Darker(face, 0.7f));
    c.RoundRect({2.f, 2.f}, {w - 2.f, h - 12.f}, r, face);
    // A faint white gloss on the upper part, kept clear of the round ends: for h = 70, r is 30,
    // the inset 18 and the strip runs from y 8 to about 27.
    c.RoundRect({r * 0.6f, 8.f}, {w - r * 0.6f, h * 0.38f}, r * 0.5f, {1.f, 1.f, 1.f, 0.22f});
    return ToSprite(c, "Pill");
}

// Goes through Icon and its cache, so repeated calls with one size return the same sprite.
std::shared_ptr<mv::Sprite> PopupArt::NoSignal(int size) { return Icon("NoSignal", size); }

}  // namespace moonvale
