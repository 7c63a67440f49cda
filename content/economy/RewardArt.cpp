/*
 * Paints the reward pictures out of circles, polygons, lines and rounded boxes, in canvas pixels
 * with y pointing down. Each drawing function is an entry in one recipe table, with its size and
 * whether it gets an outline, and the public lookup passes that table and the wanted name to the
 * shared recipe code. Later shapes cover earlier ones, so the order of the calls inside a function
 * matters. The big wheel and its small icon take their wedge colours from the same function, so
 * they stay alike.
 */
#include "content/economy/RewardArt.h"

#include <cmath>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"
#include "content/art/SpriteRecipes.h"

namespace moonvale {
namespace {
using namespace palette;
using glm::vec2;

// Math angle (degrees, counter-clockwise from +x) to a canvas point (y down).
vec2 Polar(vec2 c, float r, float deg) {
    const float a = glm::radians(deg);
    // The sine is negated because canvas y grows downwards: 90 degrees with radius 214 around
    // (256, 256) gives (256, 42), above the centre.
    return c + vec2(std::cos(a), -std::sin(a)) * r;
}

void Wheel(Canvas& c) {
    const vec2 o{256, 256};
    c.Circle(o, 252, Shade(Gold, 0.7f));
    c.Circle(o, 244, Gold);
    // Piece i sits at the top when the wheel is turned by 45 i degrees, so it is
    // drawn at 90 - 45 i degrees (clockwise from the top).
    for (int i = 0; i < 8; ++i) {
        const float mid = 90.f - 45.f * i;
        std::vector<vec2> wedge{o};
        // The centre plus 13 arc points, 3.75 degrees apart, make a fan that looks round at this
        // size. Piece 2 has its middle at 0 degrees and runs from -22.5 to 22.5, on the right of
        // the wheel.
        for (int k = 0; k <= 12; ++k) wedge.push_back(Polar(o, 214, mid - 22.5f + 45.f * k / 12.f));
        c.Polygon(wedge, RewardArt::WedgeColour(i));
        std::vector<vec2> inner{o};
        // The same fan at a shorter radius, slightly lighter, gives the wedge two tones.
        for (int k = 0; k <= 12; ++k) inner.push_back(Polar(o, 150, mid - 22.5f + 45.f * k / 12.f));
        c.Polygon(inner, Shade(RewardArt::WedgeColour(i), 1.08f));
    }
    // Dividers run along the wedge edges, the first at 112.5 degrees. They wait until all wedges
    // are painted, or the next wedge would cover half of each line.
    for (int i = 0; i < 8; ++i) c.Line(o, Polar(o, 214, 90.f - 45.f * i + 22.5f), 5, White);
    c.Ring(o, 216, 6, Shade(Gold, 0.8f));
    // Rim lights between the pieces and at their middles.
    for (int i = 0; i < 16; ++i) {
        // Steps of 22.5 degrees are half a wedge, so even lights fall on the middle of piece i / 2
        // and odd ones on a border. Light 1, at 67.5 degrees, is between pieces 0 and 1.
        const vec2 p = Polar(o, 230, 90.f - 22.5f * i);
        c.Circle(p, 9, i % 2 ? Yellow : White);
        c.Circle(p, 4, White);
    }
}

void Pointer(Canvas& c) {
    c.Polygon({{16, 20}, {112, 20}, {64, 150}}, Red);
    c.Polygon({{30, 28}, {64, 28}, {64, 126}}, Shade(Red, 1.15f));
    c.Circle({64, 30}, 26, Red);
    c.Circle({64, 30}, 12, White);
}

void Hub(Canvas& c) {
    c.Circle({64, 64}, 60, Shade(Gold, 0.75f));
    c.Circle({64, 64}, 52, Gold);
    c.Circle({56, 54}, 18, {1.f, 1.f, 1.f, 0.45f});
}

void Coin(Canvas& c, vec2 at, float r) {
    c.Circle(at, r, Shade(Gold, 0.75f));
    // The face is smaller and 3 pixels higher than the dark disc, which leaves a shadow at the
    // bottom: 5 pixels thick for a radius of 24.
    c.Circle(at - vec2(0, 3), r - 2, Gold);
    c.Circle(at - vec2(0, 3), r * 0.6f, Shade(Gold, 0.88f));
}

void CoinHeap(Canvas& c) {
    // Painted from the bottom row up, so each higher coin overlaps those below it.
    for (vec2 p : {vec2{34, 96}, vec2{64, 100}, vec2{94, 96}, vec2{48, 74}, vec2{80, 74}, vec2{64, 50}}) Coin(c, p, 24);
}

void WheelIcon(Canvas& c) {
    const vec2 o{64, 68};
    for (int i = 0; i < 8; ++i) {
        std::vector<vec2> wedge{o};
        // Uses the same angles as the big wheel, so piece 0 is at the top here too; 6 steps of 7.5
        // degrees are enough for the smaller radius.
        for (int k = 0; k <= 6; ++k) wedge.push_back(Polar(o, 50, 90.f - 45.f * i - 22.5f + 45.f * k / 6.f));
        c.Polygon(wedge, RewardArt::WedgeColour(i));
    }
    c.Ring(o, 52, 8, Gold);
    c.Circle(o, 10, Gold);
    c.Polygon({{50, 4}, {78, 4}, {64, 30}}, Red);
}

void Bar(Canvas& c) { c.RoundRect({2, 2}, {126, 46}, 22, Rgb(40, 30, 70)); }
void BarFill(Canvas& c) {
    c.RoundRect({2, 2}, {126, 46}, 22, Orange);
    c.RoundRect({14, 8}, {114, 18}, 5, {1.f, 1.f, 1.f, 0.35f});
}
void Marker(Canvas& c, const glm::vec4& face) {
    c.Circle({64, 64}, 60, Shade(face, 0.7f));
    c.Circle({64, 60}, 54, face);
}

void ChestBody(Canvas& c, bool open) {
    const glm::vec4 wood = Brown, band = Gold;
    c.RoundRect({14, 60}, {114, 118}, 10, Shade(wood, 0.85f));
    c.RoundRect({18, 64}, {110, 112}, 8, wood);
    for (float x : {30.f, 98.f}) c.RoundRect({x - 6, 60}, {x + 6, 118}, 3, band);
    // The body is shared; only the lid differs. Open, it is lifted clear with a dark gap and a
    // glow below it; closed, it overlaps the body's top edge and the lock is painted over the
    // seam.
    if (open) {
        c.RoundRect({14, 14}, {114, 46}, 12, Shade(wood, 0.75f));
        c.RoundRect({20, 44}, {108, 62}, 4, Rgb(40, 24, 20));
        c.Circle({64, 50}, 16, {1.f, 0.95f, 0.6f, 0.7f});
    } else {
        c.RoundRect({12, 30}, {116, 66}, 16, Shade(wood, 1.1f));
        for (float x : {30.f, 98.f}) c.RoundRect({x - 6, 30}, {x + 6, 66}, 3, band);
        c.RoundRect({52, 56}, {76, 82}, 5, band);
        c.Circle({64, 67}, 4, Rgb(60, 40, 30));
    }
}

void Burst(Canvas& c) {
    const vec2 o{128, 128};
    for (int i = 0; i < 16; ++i) {
        const float a = 22.5f * i;
        // Each ray is 10 degrees wide in a step of 22.5, so 12.5 degrees stay clear between
        // neighbours.
        c.Polygon({o, Polar(o, 124, a - 5), Polar(o, 124, a + 5)}, {1.f, 0.93f, 0.55f, 0.35f});
    }
    // Ten faint discs of radius 80 down to 8 lie on top of each other, so the glow builds up
    // towards the centre, where all ten overlap.
    for (int r = 80; r > 0; r -= 8) c.Circle(o, static_cast<float>(r), {1.f, 0.95f, 0.7f, 0.08f});
}

// The outlined ones are the icons; the wheel, the bar and the burst have none.
const SpriteRecipes& Recipes() {
    static const SpriteRecipes recipes = {
        {"Wheel", {512, 512, Wheel}},
        {"Pointer", {128, 160, Pointer, true}},
        {"Hub", {128, 128, Hub, true}},
        {"CoinHeap", {128, 128, CoinHeap, true}},
        {"WheelIcon", {128, 128, WheelIcon, true}},
        {"Bar", {128, 48, Bar}},
        {"BarFill", {128, 48, BarFill}},
        {"MarkerOn", {128, 128, [](Canvas& c) { Marker(c, Green); }, true}},
        {"MarkerOff", {128, 128, [](Canvas& c) { Marker(c, Rgb(90, 70, 140)); }, true}},
        {"Chest", {128, 128, [](Canvas& c) { ChestBody(c, false); }, true}},
        {"ChestOpen", {128, 128, [](Canvas& c) { ChestBody(c, true); }, true}},
        {"Burst", {256, 256, Burst}},
    };
    return recipes;
}

}  // namespace

glm::vec4 RewardArt::WedgeColour(int piece) {
    static const glm::vec4 colours[] = {Red, Sky, Gold, Green, Purple, Orange, Teal, Pink};
    // The second modulo keeps the index in range for negative pieces, since % keeps the sign in
    // C++: -1 becomes 7, and 8 becomes 0.
    return colours[((piece % 8) + 8) % 8];
}

std::shared_ptr<mv::Sprite> RewardArt::Sprite(const std::string& name) { return RecipeSprite(Recipes(), "Reward", name); }

}  // namespace moonvale
