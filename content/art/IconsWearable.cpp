// Icons of the wearables: hats, hair (on a head), glasses, held items and the
// round avatar frames.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/art/IconPainter.h"
#include "content/art/Palette.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec2;
constexpr float kPi = glm::pi<float>();

// The bare head that the hairstyles build on. Its box is x 30 to 98 and y 40 to 112, and the eyes
// start at y 73, so a fringe has to end above that. Hair meant to hang behind the head is drawn
// before this call, the rest after it.
void Head(Canvas& c) {
    c.RoundRect({30, 40}, {98, 112}, 20, SkinTones[1]);
    c.Circle({50, 78}, 5, Ink);
    c.Circle({78, 78}, 5, Ink);
}

void Hats(IconTable& t) {
    t["HatTop"] = [](Canvas& c) {
        c.RoundRect({14, 92}, {114, 106}, 7, Charcoal);
        // Overlaps the brim by 6 px in the same colour, so the two merge without a seam. The band
        // and the highlight come afterwards because they lie on it.
        c.RoundRect({34, 18}, {94, 98}, 6, Charcoal);
        c.RoundRect({34, 74}, {94, 88}, 0, Red);
        c.Line({42, 28}, {42, 68}, 4, DarkGrey);
    };
    t["HatCowboy"] = [](Canvas& c) {
        c.Ellipse({64, 90}, {54, 14}, Brown);
        // max with p.y - 88 cuts the ellipse off flat at y 88: it would reach 110, but points
        // below the cut get a positive distance and stay empty. The other domed hats use the same
        // cut.
        c.Fill([](vec2 p) { return std::max(sdf::Ellipse(p, {64, 70}, {30, 40}), p.y - 88.f); },
               {34, 30, 94, 92}, Tan);
        c.RoundRect({36, 70}, {92, 80}, 0, DarkBrown);
        c.Line({64, 36}, {64, 60}, 4, Shade(Tan, 0.8f));
    };
    t["HatBeret"] = [](Canvas& c) {
        c.Ellipse({60, 72}, {50, 26}, Red);
        c.Ellipse({70, 62}, {22, 8}, Coral);
        c.RoundRect({58, 36}, {66, 50}, 3, DarkRed);
        c.RoundRect({26, 88}, {96, 98}, 5, DarkRed);
    };
    t["HatCrown"] = [](Canvas& c) {
        c.Polygon({{18, 96}, {18, 40}, {41, 66}, {64, 30}, {87, 66}, {110, 40}, {110, 96}}, Gold);
        c.RoundRect({18, 84}, {110, 100}, 3, Orange);
        // The balls sit 2 px above the three points of the outline, at x 18, 64 and 110; move them
        // together with the polygon.
        for (vec2 p : {vec2(18, 38), vec2(64, 28), vec2(110, 38)}) c.Circle(p, 7, Gold);
        c.Circle({64, 72}, 8, Red);
        c.Circle({38, 78}, 5, Blue);
        c.Circle({90, 78}, 5, Green);
    };
    t["HatWizard"] = [](Canvas& c) {
        c.Ellipse({64, 100}, {52, 12}, Navy);
        c.Polygon({{30, 100}, {98, 100}, {76, 40}, {86, 14}, {58, 34}}, Blue);
        c.Polygon(StarPoints({62, 70}, 12, 5, 5), Yellow);
        c.Polygon(StarPoints({78, 46}, 7, 3, 5), Yellow);
    };
    t["HatCap"] = [](Canvas& c) {
        c.Ellipse({86, 86}, {36, 10}, DarkRed);
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {58, 86}, 42), p.y - 88.f); }, {16, 40, 100, 90}, Red);
        c.Circle({58, 44}, 6, DarkRed);
        c.Line({58, 48}, {58, 86}, 3, DarkRed);
    };
    t["HatStraw"] = [](Canvas& c) {
        c.Ellipse({64, 86}, {56, 18}, Yellow);
        c.Fill([](vec2 p) { return std::max(sdf::Ellipse(p, {64, 80}, {32, 36}), p.y - 82.f); }, {30, 40, 98, 84}, Gold);
        c.RoundRect({32, 68}, {96, 80}, 0, Red);
        // Short slanted strokes, 22 px apart from x 20 to 108, suggest the weave on the brim.
        for (int i = 0; i < 5; ++i) c.Line({20.f + i * 22, 84}, {28.f + i * 22, 92}, 2, Orange);
    };
    t["HatBeanie"] = [](Canvas& c) {
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {64, 80}, 44), p.y - 92.f); }, {18, 34, 110, 94}, Teal);
        // Intersects the dome with a band 4 px to either side of y, so the stripes cover 52 to 60
        // and 66 to 74 and end exactly on the dome's curve. Plain bars would stick out at the
        // sides.
        for (float y : {56.f, 70.f}) c.Fill([y](vec2 p) { return std::max(sdf::Circle(p, {64, 80}, 44), std::abs(p.y - y) - 4); }, {18, 34, 110, 94}, White);
        // The cuff spans y 84 to 104 and so hides the dome's flat cut at 92.
        c.RoundRect({16, 84}, {112, 104}, 8, Shade(Teal, 0.8f));
        c.Circle({64, 28}, 13, White);
    };
}

void Hair(IconTable& t) {
    // Hair over the top of the head: a rounded box 4 px wider than the head on each side, cut off
    // below the fringe line. The fill box ends at y 70, so a longer fringe needs a taller box too.
    // The drawings capture this helper by value, because it is a local that is gone once Hair
    // returns.
    auto cap = [](Canvas& c, const glm::vec4& col, float fringe) {
        c.Fill([fringe](vec2 p) { return std::max(sdf::RoundRect(p, {26, 30}, {102, 110}, 24), p.y - fringe); },
               {26, 30, 102, 70}, col);
    };
    t["HairShort"] = [cap](Canvas& c) {
        Head(c);
        cap(c, Brown, 60);
        // The tufts start at y 56, above the fringe at 60, so they grow out of the cap; they end
        // at 68 and 70, just clear of the eyes.
        c.Polygon({{40, 56}, {56, 56}, {48, 68}}, Brown);
        c.Polygon({{56, 56}, {72, 56}, {64, 70}}, Brown);
    };
    t["HairLong"] = [cap](Canvas& c) {
        // The mass behind the head has to come first. The two side locks are drawn after the head
        // so that they fall in front of its edges.
        c.RoundRect({20, 30}, {108, 120}, 24, Yellow);
        Head(c);
        cap(c, Yellow, 58);
        c.RoundRect({22, 50}, {36, 120}, 6, Yellow);
        c.RoundRect({92, 50}, {106, 120}, 6, Yellow);
    };
    t["HairBun"] = [cap](Canvas& c) {
        c.Circle({64, 24}, 16, DarkBrown);
        Head(c);
        cap(c, DarkBrown, 58);
    };
    t["HairSpiky"] = [](Canvas& c) {
        Head(c);
        c.Polygon({{24, 66}, {22, 30}, {38, 42}, {44, 12}, {58, 36}, {70, 8}, {78, 36}, {94, 14}, {96, 42}, {110, 30},
                   {104, 66}, {80, 56}, {50, 58}},
                  Orange);
    };
    t["HairCurly"] = [](Canvas& c) {
        Head(c);
        for (int i = 0; i < 9; ++i) {
            // Angles run from pi to two pi, which is the upper half because y grows downwards. The
            // curls go from (24, 62) over (64, 30) to (104, 62), and the big circle after the loop
            // fills the space beneath them.
            float a = kPi + kPi * i / 8.f;
            c.Circle(vec2(64, 62) + vec2(std::cos(a) * 40, std::sin(a) * 32), 14, Ink);
        }
        c.Circle({64, 44}, 22, Ink);
    };
    t["HairPonytail"] = [cap](Canvas& c) {
        // Drawn before the head so that its root is hidden; the gold tie comes last, on top of the
        // joint.
        c.Polygon({{96, 44}, {118, 60}, {112, 104}, {100, 70}}, Red);
        Head(c);
        cap(c, Red, 58);
        c.Circle({100, 48}, 7, Gold);
    };
    t["HairBraids"] = [cap](Canvas& c) {
        for (float x : {26.f, 102.f})
            for (int i = 0; i < 5; ++i) c.Circle({x, 58.f + i * 11}, 8, Brown);
        Head(c);
        cap(c, Brown, 58);
        for (float x : {26.f, 102.f}) c.Circle({x, 110}, 5, Pink);
    };
    t["HairMohawk"] = [](Canvas& c) {
        Head(c);
        c.Polygon({{50, 48}, {52, 26}, {58, 32}, {62, 8}, {68, 30}, {74, 20}, {78, 48}}, Pink);
        c.RoundRect({48, 38}, {80, 52}, 6, Pink);
    };
}

void Glasses(IconTable& t) {
    t["GlassRound"] = [](Canvas& c) {
        for (float x : {38.f, 90.f}) {
            // Half-transparent glass goes down first, then the rim covers its edge.
            c.Circle({x, 64}, 20, glm::vec4(glm::vec3(Sky), 0.5f));
            c.Ring({x, 64}, 20, 7, Brown);
        }
        // From 1.1 to 1.9 pi the arc runs over the top, so the bridge bows upwards between the
        // lenses.
        c.Arc({64, 66}, 8, kPi * 1.1f, kPi * 1.9f, 5, Brown);
    };
    t["GlassSquare"] = [](Canvas& c) {
        for (float x : {36.f, 92.f}) {
            // The frame is what remains visible around the smaller lens, 6 px on each side (24 -
            // 18 across, 52 - 46 at the top).
            c.RoundRect({x - 24, 46}, {x + 24, 82}, 6, Charcoal);
            c.RoundRect({x - 18, 52}, {x + 18, 76}, 3, Sky);
        }
        c.RoundRect({58, 54}, {70, 60}, 2, Charcoal);
    };
    t["GlassSun"] = [](Canvas& c) {
        c.RoundRect({10, 46}, {118, 54}, 3, Ink);
        for (float x : {38.f, 90.f}) {
            // Here the cut is reversed: 48 - p.y is positive above y 48, so the top of the ellipse
            // goes and the lens hangs down from the bar, which spans y 46 to 54.
            c.Fill([x](vec2 p) { return std::max(sdf::Ellipse(p, {x, 58}, {24, 22}), 48.f - p.y); }, {x - 24, 46, x + 24, 82}, Ink);
            c.Line({x - 12, 56}, {x - 4, 66}, 4, DarkGrey);
        }
    };
    t["GlassMonocle"] = [](Canvas& c) {
        // The chain comes before the lens so that the rim covers the point where it is attached.
        c.Polyline({{82, 82}, {88, 98}, {80, 112}, {90, 120}}, 3, Gold);
        c.Circle({70, 56}, 26, glm::vec4(glm::vec3(Sky), 0.5f));
        c.Ring({70, 56}, 26, 7, Gold);
    };
    t["GlassStar"] = [](Canvas& c) {
        for (float x : {36.f, 92.f}) {
            c.Polygon(StarPoints({x, 64}, 28, 14, 5), Pink);
            c.Polygon(StarPoints({x, 64}, 18, 9, 5), Lilac);
        }
        c.RoundRect({56, 58}, {72, 64}, 2, Pink);
    };
    t["GlassHeart"] = [](Canvas& c) {
        for (float x : {36.f, 92.f}) {
            c.Polygon(HeartPoints({x, 64}, 26), Red);
            c.Polygon(HeartPoints({x, 64}, 18), Coral);
        }
        c.RoundRect({56, 56}, {72, 62}, 2, Red);
    };
}

void Held(IconTable& t) {
    t["HandLantern"] = [](Canvas& c) {
        c.Ring({64, 22}, 12, 5, Charcoal);
        c.RoundRect({36, 30}, {92, 42}, 4, Charcoal);
        c.RoundRect({40, 40}, {88, 102}, 8, Yellow);
        c.Ellipse({64, 76}, {10, 16}, Orange);
        // The bars follow the flame so that the middle one passes in front of it; the outer two
        // lie on the left and right edges of the glass.
        for (float x : {40.f, 64.f, 88.f}) c.Line({x, 40}, {x, 102}, 5, Charcoal);
        c.RoundRect({32, 100}, {96, 112}, 4, Charcoal);
    };
    t["HandBook"] = [](Canvas& c) {
        // The pages are shifted right and down from the cover drawn over them, so 8 px of cream
        // show at the right and 4 px at the bottom.
        c.RoundRect({26, 22}, {104, 110}, 6, Cream);
        c.RoundRect({22, 18}, {96, 106}, 6, Red);
        c.RoundRect({22, 18}, {34, 106}, 4, DarkRed);
        c.RoundRect({46, 40}, {84, 56}, 3, Gold);
        c.Polygon(StarPoints({65, 80}, 12, 5, 5), Gold);
    };
    t["HandBasket"] = [](Canvas& c) {
        // The upper half circle is the handle. Its ends at y 66 disappear behind the basket, which
        // starts at 64.
        c.Arc({64, 66}, 36, kPi, 2 * kPi, 7, Brown);
        c.Polygon({{16, 64}, {112, 64}, {98, 112}, {30, 112}}, Tan);
        for (float y : {78.f, 94.f}) c.Line({22, y}, {106, y}, 3, Brown);
        for (float x : {44.f, 64.f, 84.f}) c.Line({x, 64}, {x, 112}, 3, Brown);
        c.Circle({50, 60}, 10, Red);
        c.Circle({74, 58}, 10, Lime);
    };
    t["HandPitchfork"] = [](Canvas& c) {
        c.Line({64, 50}, {64, 114}, 9, Brown);
        // From 0 to pi the arc runs through the bottom, from x 88 to 40, and so joins the outer
        // tines; the middle one stands at x 64 above the shaft.
        c.Arc({64, 38}, 24, 0, kPi, 7, Silver);
        for (float x : {40.f, 64.f, 88.f}) c.Polygon({{x - 4, 40}, {x + 4, 40}, {x + 1.5f, 10}, {x - 1.5f, 10}}, Silver);
        c.Line({40, 40}, {40, 26}, 7, Silver);
        c.Line({88, 40}, {88, 26}, 7, Silver);
        c.Line({64, 60}, {64, 26}, 7, Silver);
    };
    t["HandCandle"] = [](Canvas& c) {
        c.Ellipse({64, 108}, {40, 10}, Gold);
        c.RoundRect({48, 46}, {80, 108}, 4, Cream);
        c.Line({64, 46}, {64, 36}, 3, Ink);
        c.Polygon({{64, 10}, {74, 30}, {64, 40}, {54, 30}}, Orange);
        c.Polygon({{64, 20}, {68, 31}, {64, 37}, {60, 31}}, Yellow);
        c.Ellipse({70, 52}, {4, 8}, White);
    };
    t["HandFlower"] = [](Canvas& c) {
        c.Line({64, 60}, {64, 120}, 6, Green);
        c.Ellipse({82, 96}, {14, 7}, Green);
        c.Ellipse({46, 84}, {14, 7}, Green);
        for (int i = 0; i < 6; ++i) {
            // Six petals 60 degrees apart. Their centres are 20 px from each other and their
            // radius is 13, so they overlap; they start 7 px from the middle, and the yellow disc
            // of radius 11 closes that gap.
            float a = glm::two_pi<float>() * i / 6;
            c.Circle(vec2(64, 42) + 20.f * vec2(std::cos(a), std::sin(a)), 13, Pink);
        }
        c.Circle({64, 42}, 11, Yellow);
    };
}

void Frames(IconTable& t) {
    // Round avatar frames: a ring and a decoration, transparent in the middle.
    struct Frame {
        glm::vec4 ring, deco;
        int kind;  // 0 plain, 1 dots, 2 stars, 3 hearts, 4 leaves, 5 gem, 6 rainbow, 7 moon
    };
    // The row number becomes the number in the icon's name, so new frames belong at the end, with
    // the array size and the loop limit raised to match.
    static const Frame frames[10] = {{Brown, Tan, 0},  {Gold, Yellow, 1},  {Silver, White, 1}, {Green, DarkGreen, 4},
                                     {Blue, Yellow, 2}, {Pink, Red, 3},    {Navy, Teal, 5},    {Lilac, Pink, 4},
                                     {Red, Orange, 6},  {Plum, Yellow, 7}};
    for (int i = 0; i < 10; ++i) {
        t["Circle" + std::to_string(i)] = [f = frames[i]](Canvas& c) {
            const vec2 o(64, 64);
            if (f.kind == 6) {
                const glm::vec4 bands[] = {Red, Orange, Yellow, Green, Blue, Purple};
                // Six arcs of 60 degrees make the full circle. Each runs 0.02 radians further,
                // about 1 px at this radius, so that no gap shows between two colours.
                for (int k = 0; k < 6; ++k) c.Arc(o, 48, kPi * k / 3, kPi * (k + 1) / 3 + 0.02f, 14, bands[k]);
            } else {
                c.Ring(o, 48, 14, f.ring);
                c.Ring(o, 44, 3, Shade(f.ring, 1.2f));
            }
            // Eight places, 45 degrees apart on the ring's radius, beginning at the right. Plain
            // and rainbow frames skip the loop; the gem and the moon pass through it without
            // drawing and get their single ornament below.
            for (int k = 0; k < 8 && f.kind != 0 && f.kind != 6; ++k) {
                vec2 p = o + 48.f * vec2(std::cos(kPi * k / 4), std::sin(kPi * k / 4));
                if (f.kind == 1) c.Circle(p, 5, f.deco);
                if (f.kind == 2) c.Polygon(StarPoints(p, 9, 4, 5), f.deco);
                if (f.kind == 3) c.Polygon(HeartPoints(p, 7), f.deco);
                if (f.kind == 4) c.Ellipse(p, {8, 4}, f.deco);
            }
            if (f.kind == 5) {
                // Centred near (64, 16), the ring's topmost point (64 - 48), with a small white
                // facet inside.
                c.Polygon({{64, 4}, {78, 16}, {64, 30}, {50, 16}}, f.deco);
                c.Polygon({{64, 10}, {70, 16}, {64, 22}}, White);
            }
            // A crescent about 51 px from the centre, so it sits on the ring at the upper right.
            if (f.kind == 7)
                c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {98, 26}, 16), -sdf::Circle(p, {106, 20}, 13)); },
                       {82, 10, 114, 42}, f.deco);
        };
    }
}
}  // namespace

// Each group starts its names with its own prefix (Hat, Hair, Glass, Hand, Circle), which keeps
// them from overwriting one another in the table.
void AddWearableIcons(IconTable& t) {
    Hats(t);
    Hair(t);
    Glasses(t);
    Held(t);
    Frames(t);
}

}  // namespace moonvale
