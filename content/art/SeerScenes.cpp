/*
 * Draws four moonlit scenes from flat shapes and hands them out as textures. Paint wraps the
 * index, picks a scene function and gives it a Brush, which turns 128-unit coordinates into canvas
 * pixels, so one drawing serves several sizes. A scene calls Sky first, since that covers the
 * whole card, then layers its shapes from back to front. Picture runs Paint on its own canvas and
 * remembers the texture weakly by scene.
 */
#include "content/art/SeerScenes.h"

#include <functional>
#include <string>

#include "engine/render/Texture.h"

#include "content/art/Palette.h"

namespace moonvale {
namespace {
using namespace palette;
using glm::vec2;

// Shapes in 128-unit coordinates on a canvas of 128 x scale pixels.
struct Brush {
    Canvas& c;
    float s;
    vec2 P(vec2 p) const { return p * s; }
    // Radii and line widths scale with the points: at scale 4 a radius of 14 becomes 56 pixels, so
    // the corners keep their proportions.
    void Rect(vec2 a, vec2 b, float r, glm::vec4 col) const { c.RoundRect(P(a), P(b), r * s, col); }
    void Circle(vec2 p, float r, glm::vec4 col) const { c.Circle(P(p), r * s, col); }
    void Ellipse(vec2 p, vec2 r, glm::vec4 col) const { c.Ellipse(P(p), r * s, col); }
    void Line(vec2 a, vec2 b, float w, glm::vec4 col) const { c.Line(P(a), P(b), w * s, col); }
    // Takes the points by value because the loop scales them in place.
    void Poly(std::vector<vec2> pts, glm::vec4 col) const {
        for (vec2& p : pts) p = P(p);
        c.Polygon(pts, col);
    }
};

void Sky(const Brush& b, glm::vec4 sky) {
    b.Rect({6, 6}, {122, 122}, 14, sky);
    for (vec2 star : {vec2(20, 18), vec2(46, 30), vec2(70, 14), vec2(112, 56), vec2(30, 46)}) b.Circle(star, 1.2f, Cream);
    b.Circle({96, 32}, 14, Yellow);
    // A disc in the sky's own colour, drawn over the yellow one, leaves a crescent.
    b.Circle({102, 28}, 12, sky);
    b.Rect({6, 96}, {122, 122}, 4, DarkGreen);
    b.Rect({6, 94}, {122, 100}, 2, Green);
}

void Tree(const Brush& b, vec2 at, float size) {
    // The trunk's foot is 12 * size below `at`: the hut's tree at y 84 and size 1.1 ends at 97.2,
    // inside the grass strip.
    b.Rect(at + vec2(-2, -4) * size, at + vec2(2, 12) * size, 1, DarkBrown);
    b.Circle(at + vec2(0, -10) * size, 10 * size, DarkGreen);
    b.Circle(at + vec2(-5, -6) * size, 7 * size, Green);
}

void Hut(const Brush& b) {
    Sky(b, Navy);
    Tree(b, {108, 84}, 1.1f);
    b.Rect({30, 62}, {76, 100}, 2, Tan);
    b.Poly({{24, 64}, {53, 38}, {82, 64}}, DarkRed);
    b.Line({30, 58}, {76, 58}, 2, Brown);
    b.Rect({46, 72}, {60, 86}, 2, Yellow);
    b.Line({53, 72}, {53, 86}, 1, Brown);
    b.Rect({64, 80}, {72, 100}, 1, DarkBrown);
    for (int i = 0; i < 4; ++i) b.Line({86.f + i * 8, 90}, {86.f + i * 8, 102}, 2, Sand);
    b.Line({84, 94}, {112, 94}, 1.5f, Sand);
}

void Market(const Brush& b) {
    Sky(b, Plum);
    for (int k = 0; k < 2; ++k) {
        // The stalls start at 18 and 68; four awning strips of 10 units fill the 40-unit width.
        float x = 18 + k * 50;
        b.Rect({x, 70}, {x + 40, 100}, 2, Brown);
        for (int i = 0; i < 4; ++i) b.Rect({x + i * 10, 58}, {x + i * 10 + 10, 68}, 1, i % 2 ? White : Red);
        b.Line({x + 2, 58}, {x + 2, 100}, 2, DarkBrown);
        b.Line({x + 38, 58}, {x + 38, 100}, 2, DarkBrown);
        b.Circle({x + 12, 74}, 4, k ? Orange : Red);
        b.Circle({x + 22, 75}, 4, k ? Lime : Yellow);
        b.Circle({x + 30, 74}, 4, k ? Purple : Orange);
    }
    b.Line({64, 44}, {64, 60}, 1, DarkGrey);
    b.Circle({64, 44}, 4, Gold);
}

void Barn(const Brush& b) {
    Sky(b, Navy);
    b.Rect({26, 56}, {92, 100}, 2, DarkRed);
    b.Poly({{20, 58}, {40, 36}, {78, 36}, {98, 58}}, Red);
    b.Rect({46, 72}, {72, 100}, 1, Cream);
    b.Line({47, 73}, {71, 99}, 2, DarkRed);
    b.Line({71, 73}, {47, 99}, 2, DarkRed);
    b.Rect({54, 44}, {64, 52}, 1, Yellow);
    b.Ellipse({106, 96}, {12, 8}, Gold);
    b.Line({98, 94}, {114, 94}, 1, Orange);
}

void Well(const Brush& b) {
    Sky(b, Charcoal);
    Tree(b, {20, 82}, 1.f);
    Tree(b, {110, 80}, 0.9f);
    b.Poly({{50, 124}, {78, 124}, {70, 100}, {58, 100}}, Sand);
    b.Rect({38, 70}, {88, 100}, 4, LightGrey);
    for (int i = 0; i < 3; ++i) b.Line({40, 78.f + i * 8}, {86, 78.f + i * 8}, 1, Grey);
    b.Line({42, 70}, {42, 44}, 5, Brown);
    b.Line({84, 70}, {84, 44}, 5, Brown);
    // Follows the posts so that it hides their tops, which reach up to y 44 under eaves at y 48.
    b.Poly({{34, 48}, {63, 30}, {92, 48}}, DarkRed);
    b.Line({63, 48}, {63, 58}, 1, DarkGrey);
    b.Rect({58, 58}, {68, 66}, 1, Brown);
}
}  // namespace

void SeerScenes::Paint(Canvas& c, int i, float scale) {
    static const std::function<void(const Brush&)> scenes[kCount] = {Hut, Market, Barn, Well};
    // The double modulo keeps negative indices in range: -1 gives -1 % 4 = -1, then 3, the well; 5
    // gives 1.
    scenes[((i % kCount) + kCount) % kCount](Brush{c, scale});
}

std::shared_ptr<mv::Texture> SeerScenes::Picture(int i) {
    static std::weak_ptr<mv::Texture> painted[kCount];
    i = ((i % kCount) + kCount) % kCount;  // as Paint picks its scene
    // Holds no ownership, so the scene is painted again once its last holder has let go.
    if (auto kept = painted[i].lock()) return kept;
    Canvas c(512, 512);
    Paint(c, i, 4.f);
    auto texture = c.ToTexture("SeerScene" + std::to_string(i));
    painted[i] = texture;
    return texture;
}

}  // namespace moonvale
