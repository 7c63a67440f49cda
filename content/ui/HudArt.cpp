/*
 * Paints small pictures in code and hands them out as shared sprites. A request looks in the cache
 * first; on a miss the name picks a painter from a table, the painter draws on a fresh square
 * canvas, and the resulting sprite is stored under that name before it is returned. Painters keep
 * no state and use fixed pixel positions with y running down, so within each one the order of
 * calls decides what covers what.
 */
#include "content/ui/HudArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/art/Canvas.h"

namespace moonvale {
namespace {
// The painters' coordinates are literal pixels for this size. Changing it alone would crop the
// pictures or leave them in a corner, not scale them.
constexpr int kSize = 128;
constexpr glm::vec4 kInk{0.12f, 0.1f, 0.2f, 1.f};
constexpr glm::vec4 kCream{1.f, 0.96f, 0.86f, 1.f};
constexpr glm::vec4 kGold{0.98f, 0.72f, 0.28f, 1.f};
constexpr glm::vec4 kRed{0.86f, 0.12f, 0.16f, 1.f};
constexpr glm::vec4 kBlood{0.62f, 0.02f, 0.06f, 1.f};
constexpr glm::vec4 kBlue{0.35f, 0.7f, 0.98f, 1.f};
constexpr glm::vec4 kSkin{1.f, 0.86f, 0.72f, 1.f};

// The sheet's top and bottom edges zigzag at x 46 and 82, and the strip between those folds is
// repainted darker so that it reads as creased paper. The route and its pin go on last, over both
// tones.
void Map(Canvas& c) {
    c.Polygon({{14, 30}, {46, 18}, {82, 30}, {114, 18}, {114, 98}, {82, 110}, {46, 98}, {14, 110}}, {0.93f, 0.86f, 0.66f, 1});
    c.Polygon({{46, 18}, {82, 30}, {82, 110}, {46, 98}}, {0.84f, 0.76f, 0.56f, 1});
    c.Polyline({{26, 86}, {44, 62}, {66, 74}, {90, 44}}, 5, {0.75f, 0.3f, 0.25f, 1});
    c.Circle({92, 40}, 11, kRed);
    c.Circle({92, 40}, 4, kCream);
}

void Video(Canvas& c) {
    c.RoundRect({16, 30}, {92, 98}, 14, kCream);
    c.Polygon({{92, 52}, {116, 36}, {116, 92}, {92, 76}}, kCream);
    c.Polygon({{42, 46}, {70, 64}, {42, 82}}, {0.36f, 0.78f, 0.38f, 1});
}

void Heart(Canvas& c) {
    c.Polygon(HeartPoints({64, 66}, 50), kRed);
    c.Outline(4, kInk);
}

void Clock(Canvas& c) {
    c.Circle({64, 68}, 50, kCream);
    c.Ring({64, 68}, 50, 8, kGold);
    c.Line({64, 68}, {64, 36}, 8, kInk);
    c.Line({64, 68}, {86, 80}, 8, kInk);
    c.RoundRect({52, 6}, {76, 20}, 4, kGold);
}

// A hand pointing up with its index finger, the other fingers curled beside it.
void Hand(Canvas& c) {
    c.RoundRect({30, 58}, {104, 122}, 24, kSkin);  // palm
    c.RoundRect({30, 8}, {52, 84}, 11, kSkin);     // index finger, on the thumb side
    c.Circle({62, 62}, 11, kSkin);                 // curled fingers' knuckles
    c.Circle({80, 64}, 11, kSkin);
    c.Circle({96, 68}, 10, kSkin);
    c.RoundRect({12, 70}, {40, 96}, 12, kSkin);    // thumb, folded in front
    // The outline follows all the skin shapes, which share one colour and overlap into a single
    // hand, and comes before the thin creases, which are meant to stay bare lines.
    c.Outline(5, kInk);
    c.Line({54, 66}, {54, 80}, 3, {0.8f, 0.62f, 0.5f, 1.f});
    c.Line({72, 70}, {72, 82}, 3, {0.8f, 0.62f, 0.5f, 1.f});
    c.Line({89, 72}, {89, 84}, 3, {0.8f, 0.62f, 0.5f, 1.f});
}

// Nine arms at 0.7 radians apart make 6.3, about a full turn, and the sines vary angle and length
// without random numbers, so a variant looks the same on each run. For variant 0 the first arm has
// angle 0 and length 40: it ends at (104, 64), with a drop centred at (110, 64).
void Splash(Canvas& c, int variant) {
    const float spin = variant * 1.1f;
    c.Circle({64, 64}, 34, kBlood);
    for (int i = 0; i < 9; ++i) {
        float a = spin + i * 0.7f + 0.3f * std::sin(i * 2.3f + variant);
        float r = 40.f + 16.f * std::fabs(std::sin(i * 1.7f + variant));
        glm::vec2 d(std::cos(a), std::sin(a));
        c.Line({64, 64}, glm::vec2(64, 64) + d * r, 12.f - i % 3 * 2.f, kBlood);
        c.Circle(glm::vec2(64, 64) + d * (r + 6.f), 7.f - i % 3, kBlood);
    }
}

void Bolt(Canvas& c) { c.Polygon({{74, 6}, {30, 72}, {60, 72}, {48, 122}, {98, 50}, {66, 50}, {84, 6}}, kGold); }
void Drop(Canvas& c) { c.Polygon({{64, 10}, {96, 70}, {88, 100}, {64, 116}, {40, 100}, {32, 70}}, kBlue); }

void Moon(Canvas& c) {
    c.Circle({64, 64}, 56, {1.f, 0.93f, 0.7f, 1.f});
    c.Circle({44, 50}, 12, {0.92f, 0.83f, 0.6f, 1.f});
    c.Circle({80, 84}, 9, {0.92f, 0.83f, 0.6f, 1.f});
    c.Circle({84, 40}, 6, {0.92f, 0.83f, 0.6f, 1.f});
}

// Splash takes a second argument, so lambdas bind its variant to fit the table's one signature. A
// new picture needs an entry here before Get can find it.
const std::map<std::string, std::function<void(Canvas&)>>& Painters() {
    static const std::map<std::string, std::function<void(Canvas&)>> table = {
        {"Map", Map},       {"Video", Video},
        {"Heart", Heart},   {"Clock", Clock},
        {"Hand", Hand},     {"Splash0", [](Canvas& c) { Splash(c, 0); }},
        {"Splash1", [](Canvas& c) { Splash(c, 1); }}, {"Splash2", [](Canvas& c) { Splash(c, 2); }},
        {"Bolt", Bolt},     {"Drop", Drop},
        {"Moon", Moon},
    };
    return table;
}
}  // namespace

std::shared_ptr<mv::Sprite> HudArt::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<mv::Sprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto painter = Painters().find(name);
    // An unknown name leaves before a canvas is made and is not cached.
    if (painter == Painters().end()) return nullptr;
    Canvas c(kSize, kSize);
    painter->second(c);
    auto sprite = mv::Sprite::FromTexture(c.ToTexture(name), name);
    cache[name] = sprite;
    return sprite;
}

}  // namespace moonvale
