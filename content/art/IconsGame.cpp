// Icons of the game's things: the six roles, the two currencies, fruit, level
// props and the memory cards.
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/art/IconPainter.h"
#include "content/art/Palette.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec2;
constexpr float kPi = glm::pi<float>();

// Later shapes cover earlier ones, so the order matters. The ears reach down to y 54 but the skull
// starts at 34 and hides their bases, leaving only the tips; the muzzle must come before the nose
// and the teeth that sit on it.
void WolfHead(Canvas& c, const glm::vec4& fur) {
    c.Polygon({{22, 54}, {30, 10}, {56, 40}}, fur);
    c.Polygon({{106, 54}, {98, 10}, {72, 40}}, fur);
    c.Polygon({{30, 46}, {33, 24}, {46, 40}}, Pink);
    c.Polygon({{98, 46}, {95, 24}, {82, 40}}, Pink);
    c.RoundRect({20, 34}, {108, 104}, 26, fur);
    c.RoundRect({42, 70}, {86, 116}, 16, LightGrey);
    c.Ellipse({64, 78}, {10, 7}, Ink);
    c.Ellipse({46, 58}, {7, 6}, Gold);
    c.Ellipse({82, 58}, {7, 6}, Gold);
    c.Circle({46, 58}, 3, Ink);
    c.Circle({82, 58}, 3, Ink);
    c.Polygon({{54, 98}, {60, 98}, {57, 106}}, White);
    c.Polygon({{68, 98}, {74, 98}, {71, 106}}, White);
}

void Roles(IconTable& t) {
    t["Hunter"] = [](Canvas& c) {
        // The bow's ends meet the string drawn next: 40 + 52 * cos(1.1) is about 64, and 64 -/+ 52
        // * sin(1.1) gives about 18 and 110. Changing the radius or the angle means moving the
        // string too.
        c.Arc({40, 64}, 52, -1.1f, 1.1f, 8, Brown);
        c.Line({64, 18}, {64, 110}, 2, Cream);
        c.Line({20, 64}, {108, 64}, 5, DarkBrown);
        c.Polygon({{108, 52}, {124, 64}, {108, 76}}, Silver);
        c.Polygon({{14, 54}, {26, 64}, {14, 74}, {8, 64}}, Red);
    };
    t["Wolf"] = [](Canvas& c) { WolfHead(c, Grey); };
    t["Bodyguard"] = [](Canvas& c) {
        c.Polygon({{64, 10}, {110, 26}, {104, 76}, {64, 118}, {24, 76}, {18, 26}}, Blue);
        c.Polygon({{64, 22}, {98, 34}, {94, 72}, {64, 104}, {34, 72}, {30, 34}}, Sky);
        c.Polygon(StarPoints({64, 62}, 24, 10, 5), Gold);
    };
    t["Witch"] = [](Canvas& c) {
        c.Ellipse({64, 100}, {56, 14}, Plum);
        c.Polygon({{28, 100}, {100, 100}, {80, 50}, {96, 14}, {56, 38}}, Purple);
        c.RoundRect({34, 80}, {94, 92}, 2, Lime);
        c.RoundRect({56, 78}, {72, 94}, 2, Gold);
    };
    t["Seer"] = [](Canvas& c) {
        c.Polygon({{30, 118}, {98, 118}, {84, 92}, {44, 92}}, Brown);
        c.Circle({64, 56}, 44, Lilac);
        c.Circle({64, 56}, 34, Shade(Lilac, 1.12f));
        c.Ellipse({48, 40}, {10, 6}, White);
        c.Polygon(StarPoints({72, 62}, 12, 5, 4), White);
    };
    t["Lycan"] = [](Canvas& c) {
        c.Circle({64, 64}, 52, Purple);
        c.Circle({64, 64}, 40, Lilac);
        // Three parallel stripes, 18 px apart, each leaning 10 px to the left on its way down: the
        // first goes from x 40 to 30, the last from 76 to 66.
        for (int i = 0; i < 3; ++i) c.Line({40.f + i * 18, 30}, {30.f + i * 18, 100}, 9, Plum);
    };
}

void Currency(IconTable& t) {
    t["Coin"] = [](Canvas& c) {
        c.Circle({64, 64}, 52, Orange);
        // Sits 4 px higher and is 4 px smaller than the orange disc, so both touch y 12 at the top
        // while 8 px of orange shows at the bottom as the coin's thick edge.
        c.Circle({64, 60}, 48, Gold);
        c.Ring({64, 60}, 36, 4, Orange);
        // Distances are negative inside a shape, so max(a, -b) keeps what is in the first circle
        // but not in the second, which leaves a crescent. At (44, 60) the values are -6 and about
        // -11, so the point is filled. The box is the first circle's extent, 60 -/+ 22.
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {60, 60}, 22), -sdf::Circle(p, {72, 52}, 18)); },
               {38, 38, 82, 82}, Yellow);
        c.Ellipse({42, 34}, {8, 5}, White);
    };
    t["Key"] = [](Canvas& c) {
        c.Ring({40, 44}, 22, 14, Gold);
        c.Line({56, 60}, {108, 112}, 14, Gold);
        // Both teeth start on the shaft, whose points satisfy y = x + 4, and leave it at a right
        // angle.
        c.Line({84, 88}, {96, 76}, 12, Gold);
        c.Line({98, 102}, {110, 90}, 12, Gold);
        c.Line({32, 34}, {40, 28}, 4, Yellow);
    };
}

void Fruit(IconTable& t) {
    t["Apple"] = [](Canvas& c) {
        c.Circle({48, 72}, 36, Red);
        c.Circle({80, 72}, 36, Red);
        c.Ellipse({64, 86}, {40, 30}, Red);
        c.Line({64, 40}, {70, 14}, 6, DarkBrown);
        c.Ellipse({86, 26}, {16, 8}, Green);
        c.Ellipse({40, 56}, {8, 12}, Coral);
    };
    t["Pear"] = [](Canvas& c) {
        c.Circle({64, 86}, 34, Lime);
        c.Circle({64, 46}, 22, Lime);
        // Bridges the two circles into one outline. Its lower edge spans x 30 to 98, exactly the
        // width of the big circle at its centre line, so no notch shows at the sides.
        c.Polygon({{42, 54}, {86, 54}, {98, 86}, {30, 86}}, Lime);
        c.Line({64, 26}, {60, 8}, 6, DarkBrown);
        c.Ellipse({50, 80}, {6, 12}, Yellow);
    };
    t["Banana"] = [](Canvas& c) {
        // A crescent again, cut by a circle of nearly the same size shifted upwards. Below the
        // centre the fruit is about 28 px thick, from y 70 to 98.
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {60, 30}, 68), -sdf::Circle(p, {54, 6}, 64)); },
               {10, 20, 118, 104}, Yellow);
        c.RoundRect({104, 34}, {116, 48}, 3, DarkBrown);
    };
    t["Cherry"] = [](Canvas& c) {
        // Both stalks end at (74, 12), and they come before the cherries so that the fruit covers
        // their lower ends.
        c.Polyline({{38, 86}, {56, 40}, {74, 12}}, 5, DarkGreen);
        c.Polyline({{92, 80}, {84, 40}, {74, 12}}, 5, DarkGreen);
        c.Ellipse({88, 20}, {14, 7}, Green);
        c.Circle({38, 90}, 24, Red);
        c.Circle({92, 86}, 24, DarkRed);
        c.Circle({30, 82}, 6, Coral);
    };
    t["Grape"] = [](Canvas& c) {
        // Neighbours in a row are 20 px apart with a radius of 13, so they overlap and read as one
        // bunch.
        const vec2 grapes[] = {{44, 46}, {64, 46}, {84, 46}, {54, 66}, {74, 66}, {44, 86}, {64, 86}, {84, 86}, {64, 106}};
        for (vec2 g : grapes) c.Circle(g, 13, Purple);
        for (vec2 g : grapes) c.Circle(g + vec2(-4, -4), 3.5f, Lilac);
        c.Line({64, 32}, {68, 12}, 5, DarkBrown);
        c.Ellipse({84, 22}, {16, 8}, Green);
    };
}

void Props(IconTable& t) {
    t["Box"] = [](Canvas& c) {
        c.RoundRect({14, 14}, {114, 114}, 6, Tan);
        c.RoundRect({24, 24}, {104, 104}, 2, Brown);
        c.Line({26, 102}, {102, 26}, 12, Tan);
        c.Line({26, 26}, {102, 102}, 12, Tan);
        for (vec2 p : {vec2(22, 22), vec2(106, 22), vec2(22, 106), vec2(106, 106)}) c.Circle(p, 4, DarkGrey);
    };
    t["Spike"] = [](Canvas& c) {
        for (int i = 0; i < 4; ++i) {
            // The four spikes start at x 14, 39, 64 and 89 and stand side by side up to 114. Their
            // bases at y 96 end under the bar drawn after the loop, which starts at 94.
            float x = 14 + i * 25.f;
            c.Polygon({{x, 96}, {x + 25, 96}, {x + 12.5f, 24}}, Silver);
            // A narrow darker sliver along the right flank, from the tip down to the last 9 px of
            // the base, gives the spike a shaded side.
            c.Polygon({{x + 12.5f, 24}, {x + 25, 96}, {x + 16, 96}}, Grey);
        }
        c.RoundRect({10, 94}, {118, 114}, 4, DarkGrey);
    };
    t["JumpPad"] = [](Canvas& c) {
        c.Ellipse({64, 104}, {52, 14}, DarkGrey);
        // The spring comes before the red plate, which spans y 50 to 78 and so hides the spring's
        // upper end at 68.
        c.Polyline({{44, 100}, {84, 92}, {44, 84}, {84, 76}, {44, 68}}, 6, Silver);
        c.Ellipse({64, 64}, {50, 14}, Red);
        c.Ellipse({64, 60}, {40, 9}, Coral);
        c.Polygon({{64, 8}, {88, 34}, {74, 34}, {74, 48}, {54, 48}, {54, 34}, {40, 34}}, Lime);
    };
}

// Card symbols: moon, sun, star, heart, leaf, drop, diamond, clover, flame,
// bell, mushroom, fish, lightning, snowflake.
using Symbol = void (*)(Canvas&);
// The position in this array is the number in the icon's name, so reordering entries changes which
// picture each CardN shows. Keep the size equal to the number of entries: with too few, the rest
// would be null pointers that Cards calls. The lambdas capture nothing, which is what lets them
// convert to plain function pointers.
const std::array<Symbol, 14> kSymbols = {
    [](Canvas& c) {
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {60, 64}, 28), -sdf::Circle(p, {74, 54}, 24)); },
               {30, 34, 90, 94}, Gold);
    },
    [](Canvas& c) {
        for (int i = 0; i < 8; ++i) {
            float a = kPi * i / 4;
            // One ray every 45 degrees, running from 22 to 34 px from the centre, so it starts 4
            // px outside the disc of radius 18.
            c.Line(vec2(64, 64) + 22.f * vec2(std::cos(a), std::sin(a)), vec2(64, 64) + 34.f * vec2(std::cos(a), std::sin(a)), 6, Orange);
        }
        c.Circle({64, 64}, 18, Orange);
    },
    [](Canvas& c) { c.Polygon(StarPoints({64, 66}, 32, 14, 5), Yellow); },
    [](Canvas& c) { c.Polygon(HeartPoints({64, 64}, 28), Red); },
    [](Canvas& c) {
        // Without the minus sign, max keeps only what lies in both circles: a lens with pointed
        // ends near (41, 41) and (87, 87).
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {48, 80}, 40), sdf::Circle(p, {80, 48}, 40)); }, {36, 36, 92, 92}, Green);
        c.Line({44, 84}, {80, 48}, 3, DarkGreen);
    },
    [](Canvas& c) {
        c.Circle({64, 76}, 20, Sky);
        // The triangle's base sits at y 70, where the circle is about 19 px wide to each side (the
        // root of 400 - 36), so the straight flanks run into the round part without a step.
        c.Polygon({{64, 30}, {83, 70}, {45, 70}}, Sky);
    },
    [](Canvas& c) { c.Polygon({{64, 28}, {92, 64}, {64, 100}, {36, 64}}, Teal); },
    [](Canvas& c) {
        for (vec2 p : {vec2(64, 46), vec2(46, 70), vec2(82, 70)}) c.Circle(p, 16, DarkGreen);
        c.Line({64, 70}, {70, 100}, 5, DarkGreen);
    },
    [](Canvas& c) {
        c.Circle({64, 78}, 22, Orange);
        c.Polygon({{42, 78}, {64, 26}, {86, 78}}, Orange);
        c.Circle({64, 84}, 12, Yellow);
        c.Polygon({{54, 84}, {64, 56}, {74, 84}}, Yellow);
    },
    [](Canvas& c) {
        c.Polygon({{40, 88}, {46, 50}, {64, 36}, {82, 50}, {88, 88}}, Gold);
        c.RoundRect({34, 84}, {94, 94}, 4, Orange);
        c.Circle({64, 100}, 8, Orange);
        c.Circle({64, 32}, 5, Orange);
    },
    [](Canvas& c) {
        c.RoundRect({54, 64}, {74, 100}, 6, Cream);
        // The second term is positive below y 66, the circle's centre line, so only the upper half
        // of the disc remains. It covers the top 2 px of the stem.
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {64, 66}, 32), p.y - 66.f); }, {30, 32, 98, 68}, Red);
        for (vec2 d : {vec2(52, 52), vec2(72, 46), vec2(82, 60)}) c.Circle(d, 5, White);
    },
    [](Canvas& c) {
        c.Ellipse({58, 64}, {28, 18}, Sky);
        c.Polygon({{80, 64}, {100, 46}, {100, 82}}, Sky);
        c.Circle({44, 60}, 4, Ink);
    },
    [](Canvas& c) { c.Polygon({{70, 24}, {42, 70}, {62, 70}, {54, 104}, {88, 56}, {68, 56}, {80, 24}}, Yellow); },
    [](Canvas& c) {
        for (int i = 0; i < 3; ++i) {
            // Each line passes through the centre, so three of them at 0, 60 and 120 degrees give
            // six arms.
            float a = kPi * i / 3;
            vec2 d(std::cos(a), std::sin(a));
            c.Line(vec2(64, 64) - 32.f * d, vec2(64, 64) + 32.f * d, 6, Blue);
        }
        c.Circle({64, 64}, 8, Sky);
    },
};

// Fronts and back share this shape, so a card keeps the same silhouette when it is turned over.
void CardBase(Canvas& c, const glm::vec4& face) {
    c.RoundRect({20, 6}, {108, 122}, 12, face);
}

void Cards(IconTable& t) {
    // i is captured by value because the drawing runs long after this loop has ended. The symbol
    // goes on top of the white panel, and the two corner dots mirror each other through the card's
    // centre at (64, 64).
    for (int i = 0; i < static_cast<int>(kSymbols.size()); ++i)
        t["Card" + std::to_string(i)] = [i](Canvas& c) {
            CardBase(c, Cream);
            c.RoundRect({26, 12}, {102, 116}, 8, White);
            kSymbols[i](c);
            c.Circle({34, 24}, 4, Sand);
            c.Circle({94, 104}, 4, Sand);
        };
    t["CardBack"] = [](Canvas& c) {
        CardBase(c, Navy);
        c.RoundRect({28, 14}, {100, 114}, 6, Blue);
        c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {60, 64}, 22), -sdf::Circle(p, {70, 56}, 18)); },
               {36, 40, 84, 88}, Yellow);
        for (vec2 s : {vec2(40, 30), vec2(88, 98), vec2(86, 34), vec2(42, 98)}) c.Polygon(StarPoints(s, 6, 2.5f, 4), Yellow);
    };
}
}  // namespace

// The groups use distinct names, so their order here doesn't matter. A name used twice would
// silently keep only the later drawing, since each entry is assigned by key.
void AddGameIcons(IconTable& t) {
    Roles(t);
    Currency(t);
    Fruit(t);
    Props(t);
    Cards(t);
}

}  // namespace moonvale
