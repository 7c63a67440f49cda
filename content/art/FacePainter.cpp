/*
 * Paints eye and mouth textures with small drawing functions, picked from arrays by id or from a
 * map by name. Make runs the chosen function on a fresh canvas and copies the result into a new
 * texture, so repeated requests paint again. Later shapes cover earlier ones, which is why a dark
 * shape comes before the smaller fill that leaves it showing as a rim.
 */
#include "content/art/FacePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec2;
constexpr float kPi = glm::pi<float>();
// The two eye centres and the mouth centre on a 128 x 64 face texture.
constexpr vec2 kEyes[2] = {{36, 32}, {92, 32}};
constexpr vec2 kMouth{64, 30};

// The highlight scales with the pupil and sits up and to the left in both eyes, so they seem lit
// from one side.
void Pupil(Canvas& c, vec2 p, float r) {
    c.Circle(p, r, Ink);
    c.Circle(p + vec2(-r * 0.35f, -r * 0.35f), r * 0.35f, White);
}
// Works from back to front: the dark ellipse is 2.5 pixels larger and remains as a rim. Iris and
// pupil sit 2 pixels low, and the pupil takes 0.55 of the iris radius, so an iris of 9 gets a
// pupil of 4.95.
void Sclera(Canvas& c, vec2 p, vec2 r, const glm::vec4& iris, float irisR) {
    c.Ellipse(p, r + 2.5f, Ink);
    c.Ellipse(p, r, White);
    c.Circle(p + vec2(0, 2), irisR, iris);
    Pupil(c, p + vec2(0, 2), irisR * 0.55f);
}

using Draw = void (*)(Canvas&);
// Each eye style draws both eyes.
const std::array<Draw, FacePainter::EyeCount> kEyeStyles = {
    [](Canvas& c) { for (vec2 e : kEyes) { c.Ellipse(e, {8, 11}, Ink); c.Circle(e + vec2(-3, -4), 3, White); } },
    [](Canvas& c) { for (vec2 e : kEyes) Sclera(c, e, {14, 15}, Brown, 9); },
    [](Canvas& c) { for (vec2 e : kEyes) c.Arc(e + vec2(0, 8), 12, kPi * 1.1f, kPi * 1.9f, 6, Ink); },
    [](Canvas& c) {
        for (vec2 e : kEyes) {
            // The lower half of an eye under a heavy lid line.
            auto half = [e](vec2 p) { return std::max(sdf::Ellipse(p, e + vec2(0, 2), {10, 9}), e.y + 2 - p.y); };
            // Taking the larger of two distances keeps only their overlap, here the part of the
            // ellipse below e.y + 2.
            c.Fill(half, {e.x - 12, e.y, e.x + 12, e.y + 12}, Ink);
            // Drawn after the half eye so that it covers the straight cut.
            c.Line(e + vec2(-13, 2), e + vec2(13, 2), 5, Ink);
        }
    },
    [](Canvas& c) {
        for (int i = 0; i < 2; ++i) {
            vec2 e = kEyes[i];
            c.Ellipse(e + vec2(0, 3), {8, 10}, Ink);
            c.Circle(e + vec2(-2, 0), 2.5f, White);
            // Mirrors the brow: its outer end is 18 pixels above the eye centre and its inner end
            // 10, so both brows slope down towards the nose.
            float s = i == 0 ? 1.f : -1.f;
            c.Line(e + vec2(-14 * s, -18), e + vec2(10 * s, -10), 6, Ink);
        }
    },
    [](Canvas& c) {
        for (int i = 0; i < 2; ++i) {
            vec2 e = kEyes[i];
            // Points away from the nose, the opposite sign to the brows, so the lashes fan
            // outwards.
            float s = i == 0 ? -1.f : 1.f;
            c.Ellipse(e, {9, 12}, Ink);
            c.Circle(e + vec2(-3, -4), 3, White);
            // Each lash starts further out and lower than the last: k = 0 runs from (5, -9) to
            // (12, -15), k = 2 from (9, -3) to (18, -7), with x mirrored by s.
            for (int k = 0; k < 3; ++k) c.Line(e + vec2(s * (5 + k * 2), -9 + k * 3), e + vec2(s * (12 + k * 3), -15 + k * 4), 3, Ink);
        }
    },
    [](Canvas& c) {
        for (vec2 e : kEyes) {
            c.Polygon(StarPoints(e, 17, 8, 5), Ink);
            c.Polygon(StarPoints(e, 13, 6, 5), Gold);
        }
    },
    [](Canvas& c) {
        for (vec2 e : kEyes) {
            c.Polygon(HeartPoints(e, 15), Ink);
            c.Polygon(HeartPoints(e, 11.5f), Red);
            c.Circle(e + vec2(-5, -5), 2.5f, White);
        }
    },
    [](Canvas& c) {
        c.Ellipse(kEyes[0], {8, 11}, Ink);
        c.Circle(kEyes[0] + vec2(-3, -4), 3, White);
        // With y down, angles between 0 and pi trace the lower half of a circle, so this eye is a
        // closed, downward-bulging curve beside the open one.
        c.Arc(kEyes[1] + vec2(0, -6), 11, kPi * 0.15f, kPi * 0.85f, 6, Ink);
    },
    [](Canvas& c) { for (vec2 e : kEyes) { Sclera(c, e, {15, 15}, Ink, 4); } },
    [](Canvas& c) { for (vec2 e : kEyes) { Sclera(c, e, {12, 16}, Blue, 10); c.Circle(e + vec2(4, 8), 2, White); } },
    [](Canvas& c) {
        for (vec2 e : kEyes) {
            c.Arc(e + vec2(0, -6), 11, kPi * 0.15f, kPi * 0.85f, 6, Ink);
            // The alpha of 0.6 is kept in the texture, so whatever lies behind the face shows
            // through the blush.
            c.Ellipse(e + vec2(0, 20), {10, 5}, glm::vec4(glm::vec3(Coral), 0.6f));
        }
    },
};

void Fangs(Canvas& c, float y) {
    // Two triangles mirrored about the mouth centre, each 8 wide and 10 tall with the tip down;
    // the left one spans x 50 to 58.
    for (float s : {-1.f, 1.f}) c.Polygon({{kMouth.x + s * 14, y}, {kMouth.x + s * 6, y}, {kMouth.x + s * 10, y + 10}}, White);
}
void OpenSmile(Canvas& c, vec2 m, vec2 r) {
    // A "D" turned on its back: flat top, round bottom, with a tongue.
    auto shape = [m, r](vec2 p) { return std::max(sdf::Ellipse(p, m, r), m.y - 2 - p.y); };
    // Subtracting 3 from the distance grows the shape by about 3 pixels to form the rim, so the
    // box has to grow as well or the rim would be cut off.
    c.Fill([&](vec2 p) { return shape(p) - 3.f; }, {m - r - 3.f, m + r + 3.f}, Ink);
    c.Fill(shape, {m - r, m + r}, DarkRed);
    // The tongue is a circle centred on the bottom of the mouth, intersected with the mouth shape
    // so that it cannot spill over the rim.
    c.Fill([&](vec2 p) { return std::max(shape(p), sdf::Circle(p, m + vec2(0, r.y), r.x * 0.6f)); }, {m - r, m + r}, Coral);
}

const std::array<Draw, FacePainter::MouthCount> kMouthStyles = {
    [](Canvas& c) { c.Arc(kMouth + vec2(0, -12), 18, kPi * 0.2f, kPi * 0.8f, 6, Ink); },
    [](Canvas& c) { OpenSmile(c, kMouth + vec2(0, -4), {16, 16}); },
    [](Canvas& c) {
        // The dark block extends 4 pixels past the white at the sides and 3.5 above and below,
        // which leaves the frame around the teeth.
        c.RoundRect(kMouth - vec2(22, 10), kMouth + vec2(22, 10), 9, Ink);
        c.RoundRect(kMouth - vec2(18, 6.5f), kMouth + vec2(18, 6.5f), 6, White);
        for (float x : {-9.f, 0.f, 9.f}) c.Line(kMouth + vec2(x, -7), kMouth + vec2(x, 7), 2, LightGrey);
        c.Line(kMouth + vec2(-18, 0), kMouth + vec2(18, 0), 2, LightGrey);
    },
    [](Canvas& c) { c.Ellipse(kMouth, {8, 10}, Ink); c.Ellipse(kMouth + vec2(0, 2), {4.5f, 6}, DarkRed); },
    [](Canvas& c) { c.Line(kMouth + vec2(-14, 0), kMouth + vec2(14, 0), 6, Ink); },
    [](Canvas& c) {
        c.Ellipse(kMouth + vec2(6, 9), {8, 10}, Ink);
        c.Ellipse(kMouth + vec2(6, 9), {5.5f, 7.5f}, Pink);
        c.Line(kMouth + vec2(6, 4), kMouth + vec2(6, 13), 2, Coral);
        // The smile comes last so that its stroke runs across the tongue.
        c.Arc(kMouth + vec2(0, -12), 18, kPi * 0.2f, kPi * 0.8f, 6, Ink);
    },
    [](Canvas& c) {
        // Two hanging arcs of radius 7, centred 7 pixels either side of the middle, meet there in
        // a "w".
        c.Arc(kMouth + vec2(-7, -2), 7, kPi * 0.05f, kPi * 0.95f, 5, Ink);
        c.Arc(kMouth + vec2(7, -2), 7, kPi * 0.05f, kPi * 0.95f, 5, Ink);
    },
    [](Canvas& c) { OpenSmile(c, kMouth + vec2(0, -10), {24, 22}); },
    [](Canvas& c) {
        c.Arc(kMouth + vec2(0, -8), 14, kPi * 0.25f, kPi * 0.75f, 5, Ink);
        for (float s : {-1.f, 1.f}) {
            // The halves reach 2 pixels past the middle, so they join without a gap, and they
            // cover part of the smile.
            c.Ellipse(kMouth + vec2(s * 11, -8), {13, 6}, DarkBrown);
            c.Circle(kMouth + vec2(s * 23, -11), 4, DarkBrown);
        }
    },
    [](Canvas& c) { c.Arc(kMouth + vec2(6, -14), 16, kPi * 0.25f, kPi * 0.6f, 6, Ink); c.Line(kMouth + vec2(-12, 1), kMouth + vec2(-3, 2), 6, Ink); },
    [](Canvas& c) {
        c.Arc(kMouth + vec2(0, -14), 18, kPi * 0.2f, kPi * 0.8f, 6, Ink);
        // The dark block goes over the smile stroke, then two white teeth leave a one-pixel gap
        // between them and a rim around them.
        c.RoundRect(kMouth + vec2(-7, 2), kMouth + vec2(7, 12), 2, Ink);
        c.RoundRect(kMouth + vec2(-5, 3), kMouth + vec2(-0.5f, 10), 1.5f, White);
        c.RoundRect(kMouth + vec2(0.5f, 3), kMouth + vec2(5, 10), 1.5f, White);
    },
    [](Canvas& c) {
        c.Polygon(HeartPoints(kMouth, 10), Ink);
        c.Polygon(HeartPoints(kMouth, 7.5f), Red);
    },
};

// The canvas starts transparent, so only what draw paints is visible. Styles are lambdas without
// captures, which lets them be stored as plain function pointers.
std::shared_ptr<mv::Texture> Make(Draw draw, const std::string& name) {
    Canvas c(FacePainter::Width, FacePainter::Height);
    draw(c);
    return c.ToTexture(name);
}

// Built on first use and then kept. The key also becomes the name of the texture.
const std::map<std::string, Draw>& Specials() {
    static const std::map<std::string, Draw> m = {
        {"EyeWolf",
         [](Canvas& c) {
             for (int i = 0; i < 2; ++i) {
                 vec2 e = kEyes[i];
                 c.Ellipse(e + vec2(0, 3), {13, 11}, Ink);
                 c.Ellipse(e + vec2(0, 3), {10, 8}, Gold);
                 // A narrow upright ellipse, 5 wide and 14 tall inside the 16-tall iris, makes a
                 // slit pupil.
                 c.Ellipse(e + vec2(0, 3), {2.5f, 7}, Ink);
                 float s = i == 0 ? 1.f : -1.f;
                 c.Line(e + vec2(-16 * s, -16), e + vec2(12 * s, -8), 6, Ink);
             }
         }},
        {"EyeSad",
         [](Canvas& c) {
             for (int i = 0; i < 2; ++i) {
                 vec2 e = kEyes[i];
                 c.Ellipse(e + vec2(0, 4), {8, 10}, Ink);
                 c.Circle(e + vec2(-3, 0), 3, White);
                 float s = i == 0 ? 1.f : -1.f;
                 // Here the inner end is the higher one, 17 above the eye centre against 10, the
                 // reverse of the wolf's brow.
                 c.Line(e + vec2(-12 * s, -10), e + vec2(10 * s, -17), 5, Ink);
             }
             // Outside the loop, so only the right-hand eye gets a tear.
             c.Ellipse(kEyes[1] + vec2(10, 18), {3.5f, 5}, Sky);
         }},
        {"MouthWolf",
         [](Canvas& c) {
             c.Arc(kMouth + vec2(0, -16), 22, kPi * 0.2f, kPi * 0.8f, 6, Ink);
             // The fangs start at y 33, close to where the smile stroke passes at their x
             // positions, so they seem to hang from it.
             Fangs(c, kMouth.y + 3);
         }},
        {"MouthSad", [](Canvas& c) { c.Arc(kMouth + vec2(0, 16), 16, kPi * 1.2f, kPi * 1.8f, 6, Ink); }},
        // Relief: eyes squeezed shut in a grin, rosy cheeks; a wide open smile.
        {"EyeHappy",
         [](Canvas& c) {
             for (vec2 e : kEyes) {
                 c.Ellipse(e + vec2(0, 16), {11, 5}, Pink);
                 // Angles between pi and 2 pi trace the upper half of a circle on a y-down canvas,
                 // so the closed eye arches upwards.
                 c.Arc(e + vec2(0, 9), 12, kPi * 1.15f, kPi * 1.85f, 6, Ink);
             }
         }},
        {"MouthHappy",
         [](Canvas& c) {
             // A "D" laid flat: the straight edge on top (the canvas is y-down).
             auto half = [](vec2 centre, vec2 r) {
                 std::vector<vec2> pts;
                 for (int i = 0; i <= 16; ++i) {
                     // Seventeen points follow the lower half of the ellipse from right to left;
                     // the polygon closes itself with the straight top edge.
                     float a = kPi * i / 16.f;
                     pts.push_back(centre + vec2(std::cos(a) * r.x, std::sin(a) * r.y));
                 }
                 return pts;
             };
             c.Polygon(half(kMouth + vec2(0, -6), {23, 20}), Ink);
             // Smaller and 3 pixels lower than the dark shape, so a rim shows along the flat top
             // as well as the curve.
             c.Polygon(half(kMouth + vec2(0, -3), {18, 15}), DarkRed);
             c.Ellipse(kMouth + vec2(0, 7), {9, 4}, Coral);
         }},
    };
    return m;
}
}  // namespace

std::shared_ptr<mv::Texture> FacePainter::Eye(int id) {
    // Out-of-range ids use the nearest style: -1 paints Eye0 and 15 paints Eye11, and the texture
    // name carries the clamped id.
    id = std::clamp(id, 0, EyeCount - 1);
    return Make(kEyeStyles[id], "Eye" + std::to_string(id));
}

std::shared_ptr<mv::Texture> FacePainter::Mouth(int id) {
    id = std::clamp(id, 0, MouthCount - 1);
    return Make(kMouthStyles[id], "Mouth" + std::to_string(id));
}

// Names must match exactly; "EyeHappy" and "MouthHappy" are found here too.
std::shared_ptr<mv::Texture> FacePainter::Special(const std::string& name) {
    auto it = Specials().find(name);
    return it == Specials().end() ? nullptr : Make(it->second, name);
}

}  // namespace moonvale
