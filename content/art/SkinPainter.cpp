/*
 * Paints a figure's clothes, skin and shoes into one square texture from an Outfit. Paint clears
 * the canvas to the skin tone, wraps each body part's rectangle in a Region, and calls the pattern
 * function chosen by the outfit for the body, then the head, hands and legs. The painters work in
 * unit coordinates and Region turns these into pixels, so they don't depend on where a part lies.
 * Later shapes cover earlier ones, so base fills come before details. Outfits come from two
 * constant tables, one indexed by shop id and one by story name.
 */
#include "content/art/SkinPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"
#include "content/art/SkinLayout.h"

namespace moonvale {

namespace {
using namespace palette;
namespace L = skin_layout;

// A rectangle of the canvas addressed in unit coordinates (u right, v down).
struct Region {
    // The rectangle is x, y, width, height in pixels. For the body's side, {128, 0, 128, 128}, the
    // unit point (0.5, 0.5) lands on pixel (192, 64).
    Canvas& c;
    glm::vec4 px;
    glm::vec2 P(float u, float v) const { return {px.x + u * px.z, px.y + v * px.w}; }
    // Lengths scale by the width alone; the layout's regions are square, so a radius measures the
    // same across and down.
    float S(float u) const { return u * px.z; }
    // Turns width and height into the far corner: left, top, right, bottom, the form that Pattern
    // hands to the canvas.
    glm::vec4 box() const { return {px.x, px.y, px.x + px.z, px.y + px.w}; }
    void Rect(float u0, float v0, float u1, float v1, const glm::vec4& col, float r = 0.f) const {
        c.RoundRect(P(u0, v0), P(u1, v1), S(r), col);
    }
    // Overshoots by 5% on each side (6.4 pixels of a 128-pixel region) so the shape's border falls
    // outside the region. Region itself doesn't clip, so values below 0 or above 1 address pixels
    // beyond it, and the order of painting decides what stays there.
    void Fill(const glm::vec4& col) const { Rect(-0.05f, -0.05f, 1.05f, 1.05f, col); }
    // Paints the whole region by a function of its unit coordinates (hard edges).
    void Pattern(const std::function<glm::vec4(glm::vec2)>& f) const {
        glm::vec4 b = box();
        // Subtracting 2 from the signed distance grows the shape by 2 pixels, which puts the
        // region's own border well inside it.
        auto inside = [b](glm::vec2 p) { return sdf::RoundRect(p, {b.x, b.y}, {b.z, b.w}, 0.f) - 2.f; };
        glm::vec4 r = px;
        // Undoes P: a canvas pixel is turned back into unit coordinates before the colour is asked
        // for. The rectangle and the function are captured by value.
        c.Fill(inside, b, [f, r](glm::vec2 p) { return f((p - glm::vec2(r.x, r.y)) / glm::vec2(r.z, r.w)); });
    }
    void Circle(float u, float v, float r, const glm::vec4& col) const { c.Circle(P(u, v), S(r), col); }
    void Line(glm::vec2 a, glm::vec2 b, float w, const glm::vec4& col) const {
        c.Line(P(a.x, a.y), P(b.x, b.y), S(w), col);
    }
    void Poly(std::vector<glm::vec2> uv, const glm::vec4& col) const {
        for (auto& q : uv) q = P(q.x, q.y);
        c.Polygon(uv, col);
    }
};

// Small deterministic noise for fur and weave (no random state involved).
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow by definition, so the same cell gives the same value
    // on each run. A signed multiply here would be undefined once it overflowed.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits and divides by their maximum, giving 0 to 1 with both ends possible;
    // cell (0, 0) gives exactly 0.
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.f;
}

// Every pattern paints the front and the sides/back of the body.
using PatternFn = void (*)(const Region& front, const Region& side, const Outfit& o);

void Plain(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    // Half of this shape lies above the region's top edge, so just its rounded lower half shows as
    // a neckline.
    f.Rect(0.3f, -0.1f, 0.7f, 0.1f, Shade(o.shirt, 0.8f), 0.1f);  // collar
}
void Stripes(const Region& f, const Region& s, const Outfit& o) {
    // Six repeats down the height, each half shirt and half accent: v = 0.05 gives 0.3, shirt; v =
    // 0.1 gives 0.6, accent.
    auto p = [o](glm::vec2 uv) { return std::fmod(uv.y * 6.f, 1.f) < 0.5f ? o.shirt : o.accent; };
    f.Pattern(p);
    s.Pattern(p);
}
void VStripes(const Region& f, const Region& s, const Outfit& o) {
    // Five repeats across, 60% shirt and 40% accent. The middle shirt stripe runs from u 0.4 to
    // 0.52, so the buttons at 0.5 sit on it.
    auto p = [o](glm::vec2 uv) { return std::fmod(uv.x * 5.f, 1.f) < 0.6f ? o.shirt : o.accent; };
    f.Pattern(p);
    s.Pattern(p);
    for (float v : {0.35f, 0.6f, 0.85f}) f.Circle(0.5f, v, 0.035f, White);
}
void Checks(const Region& f, const Region& s, const Outfit& o) {
    auto p = [o](glm::vec2 uv) {
        // The lowest bit tells odd cells from even ones on a 6 x 6 grid. Two odd indices give the
        // dark accent, one gives the plain accent, none the shirt: (0.2, 0.2) falls in cell (1, 1)
        // and is dark, as where two woven bands cross.
        int a = static_cast<int>(uv.x * 6.f) & 1, b = static_cast<int>(uv.y * 6.f) & 1;
        return a && b ? Shade(o.accent, 0.8f) : (a || b ? o.accent : o.shirt);
    };
    f.Pattern(p);
    s.Pattern(p);
}
void Dots(const Region& f, const Region& s, const Outfit& o) {
    for (const Region* r : {&f, &s}) {
        r->Fill(o.shirt);
        // Odd rows shift by half a step. The last dot of such a row has its centre at (4 + 0.5 +
        // 0.25) / 5 = 0.95 and reaches 0.995, so it still fits in the region.
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) r->Circle((i + 0.5f * (j & 1) + 0.25f) / 5.f, (j + 0.5f) / 5.f, 0.045f, o.accent);
    }
}
void Overalls(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Rect(0.2f, 0.4f, 0.8f, 1.1f, o.accent, 0.06f);
    // The straps run down to 0.45, past the bib's top at 0.4, so no gap opens between them; the
    // gold buttons then cover their ends.
    f.Rect(0.2f, 0.f, 0.3f, 0.45f, o.accent);
    f.Rect(0.7f, 0.f, 0.8f, 0.45f, o.accent);
    f.Circle(0.25f, 0.46f, 0.04f, Gold);
    f.Circle(0.75f, 0.46f, 0.04f, Gold);
    f.Rect(0.38f, 0.6f, 0.62f, 0.78f, Shade(o.accent, 0.85f), 0.04f);  // pocket
    s.Rect(-0.1f, 0.55f, 1.1f, 1.1f, o.accent);
}
void Suit(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Poly({{0.32f, 0.f}, {0.68f, 0.f}, {0.5f, 0.55f}}, White);
    f.Poly({{0.45f, 0.08f}, {0.55f, 0.08f}, {0.56f, 0.5f}, {0.5f, 0.58f}, {0.44f, 0.5f}}, o.accent);
    // The lapels come after the white triangle and the tie, to cover the triangle's slanted edges.
    f.Line({0.32f, 0.f}, {0.5f, 0.56f}, 0.03f, Shade(o.shirt, 0.7f));
    f.Line({0.68f, 0.f}, {0.5f, 0.56f}, 0.03f, Shade(o.shirt, 0.7f));
    for (float v : {0.68f, 0.84f}) f.Circle(0.5f, v, 0.03f, Shade(o.shirt, 0.6f));
}
void Hoodie(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Rect(0.25f, 0.6f, 0.75f, 0.9f, Shade(o.shirt, 0.85f), 0.08f);
    f.Line({0.4f, 0.f}, {0.38f, 0.35f}, 0.03f, White);
    f.Line({0.6f, 0.f}, {0.62f, 0.35f}, 0.03f, White);
    // Starts above the region so that the hood's upper rounded corners fall outside and only the
    // lower ones show.
    s.Rect(0.1f, -0.1f, 0.9f, 0.3f, Shade(o.shirt, 0.85f), 0.15f);  // the hood at the back
}
void StarTop(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    std::vector<glm::vec2> pts = StarPoints({0.5f, 0.5f}, 0.28f, 0.12f, 5);
    f.Poly(pts, o.accent);
}
void HeartTop(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Poly(HeartPoints({0.5f, 0.5f}, 0.22f), o.accent);
    for (float v : {0.15f, 0.9f}) f.Rect(-0.1f, v - 0.03f, 1.1f, v + 0.03f, Shade(o.shirt, 0.85f));
}
void Dress(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    for (const Region* r : {&f, &s}) {
        r->Rect(-0.1f, 0.58f, 1.1f, 0.7f, o.accent);
        for (int i = 0; i < 4; ++i) r->Circle(0.15f + i * 0.23f, 0.85f, 0.05f, White);
    }
    f.Poly({{0.35f, 0.f}, {0.65f, 0.f}, {0.5f, 0.2f}}, Shade(o.shirt, 0.8f));
}
void Suspenders(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    for (float u : {0.28f, 0.72f}) f.Rect(u - 0.05f, -0.1f, u + 0.05f, 1.1f, o.accent);
    for (float u : {0.35f, 0.65f}) s.Rect(u - 0.05f, -0.1f, u + 0.05f, 1.1f, o.accent);
    // The centre point (0.5, 0.1) appears twice, pinching the outline into two triangles that meet
    // there: a bow tie.
    f.Poly({{0.4f, 0.02f}, {0.5f, 0.1f}, {0.6f, 0.02f}, {0.6f, 0.18f}, {0.5f, 0.1f}, {0.4f, 0.18f}}, Red);
}
void Zigzag(const Region& f, const Region& s, const Outfit& o) {
    for (const Region* r : {&f, &s}) {
        r->Fill(o.shirt);
        std::vector<glm::vec2> z;
        // Walks the upper edge from left to right, then the lower edge back, so the 18 points
        // close into one band without crossing. The lower edge is 0.15 below the upper at each
        // step: 0.4 and 0.55 at odd steps, 0.55 and 0.7 at even ones.
        for (int i = 0; i <= 8; ++i) z.push_back({i / 8.f, i % 2 ? 0.4f : 0.55f});
        for (int i = 8; i >= 0; --i) z.push_back({i / 8.f, i % 2 ? 0.55f : 0.7f});
        r->Poly(z, o.accent);
    }
}
void Tuxedo(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Poly({{0.3f, 0.f}, {0.7f, 0.f}, {0.62f, 1.1f}, {0.38f, 1.1f}}, White);
    f.Poly({{0.38f, 0.04f}, {0.5f, 0.1f}, {0.62f, 0.04f}, {0.62f, 0.18f}, {0.5f, 0.12f}, {0.38f, 0.18f}}, o.accent);
    for (float v : {0.35f, 0.55f, 0.75f}) f.Circle(0.5f, v, 0.03f, Charcoal);
}
void Fur(const Region& f, const Region& s, const Outfit& o) {
    auto fur = [o](glm::vec2 uv) {
        // Truncating to a 24 x 24 grid gives each cell, about 5 pixels wide, a single brightness
        // between 0.92 and 1.04 of the shirt colour.
        float n = Hash(static_cast<int>(uv.x * 24), static_cast<int>(uv.y * 24));
        return Shade(o.shirt, 0.92f + 0.12f * n);
    };
    f.Pattern(fur);
    s.Pattern(fur);
    f.Poly({{0.25f, 0.f}, {0.75f, 0.f}, {0.68f, 0.7f}, {0.5f, 0.95f}, {0.32f, 0.7f}}, o.accent);  // belly
    for (int i = 0; i < 6; ++i) s.Line({0.1f + i * 0.16f, 0.2f}, {0.16f + i * 0.16f, 0.34f}, 0.03f, Shade(o.shirt, 0.8f));
}
void Robe(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Rect(-0.1f, 0.55f, 1.1f, 0.66f, o.accent);
    // Taller than the belt, 0.52 to 0.69 against 0.55 to 0.66, and drawn after it so that it
    // stands out above and below.
    f.Rect(0.42f, 0.52f, 0.58f, 0.69f, Gold, 0.03f);  // buckle
    s.Rect(-0.1f, 0.55f, 1.1f, 0.66f, o.accent);
    f.Poly({{0.32f, 0.f}, {0.68f, 0.f}, {0.5f, 0.28f}}, Shade(o.shirt, 0.75f));
    for (auto st : {glm::vec2(0.22f, 0.32f), glm::vec2(0.78f, 0.82f), glm::vec2(0.2f, 0.85f)})
        f.Poly(StarPoints(st, 0.07f, 0.03f, 5), Yellow);
}
void Apron(const Region& f, const Region& s, const Outfit& o) {
    f.Fill(o.shirt);
    s.Fill(o.shirt);
    f.Rect(0.22f, 0.25f, 0.78f, 1.1f, o.accent, 0.08f);
    f.Rect(0.36f, 0.6f, 0.64f, 0.78f, Shade(o.accent, 0.88f), 0.04f);
    s.Rect(-0.1f, 0.42f, 1.1f, 0.5f, o.accent);
}

// Indexed by the TopPattern value, so the order here must match the enum's. A pattern added to the
// enum without its function would leave a null pointer at the end, which Paint would call.
constexpr std::array<PatternFn, static_cast<size_t>(TopPattern::Count)> kPatterns = {
    Plain, Stripes, VStripes, Checks, Dots, Overalls, Suit, Hoodie, StarTop, HeartTop,
    Dress, Suspenders, Zigzag, Tuxedo, Fur, Robe, Apron};

void PaintLegs(const Region& r, const Outfit& o) {
    r.Fill(o.legs);
    // Works on top of the full trouser fill. Shorts and Skirt repaint everything below their hem
    // in the skin tone, from 0.45 and 0.35 down, which makes bare legs.
    switch (o.legStyle) {
        case LegStyle::Shorts: r.Rect(-0.1f, 0.45f, 1.1f, 1.1f, o.tone); break;
        case LegStyle::Skirt: r.Rect(-0.1f, 0.35f, 1.1f, 1.1f, o.tone); break;
        case LegStyle::Robe: r.Rect(-0.1f, 0.62f, 1.1f, 0.68f, Shade(o.legs, 0.8f)); break;
        case LegStyle::Fur:
            r.Pattern([o](glm::vec2 uv) {
                return Shade(o.legs, 0.92f + 0.12f * Hash(static_cast<int>(uv.x * 16), static_cast<int>(uv.y * 16)));
            });
            break;
        case LegStyle::Trousers: r.Rect(0.48f, 0.f, 0.52f, 0.7f, Shade(o.legs, 0.88f)); break;
    }
    // Must follow the switch, because bare skin and fur run to the bottom of the region and would
    // otherwise cover the shoes.
    r.Rect(-0.1f, 0.74f, 1.1f, 1.1f, o.shoes);
    r.Rect(-0.1f, 0.74f, 1.1f, 0.8f, Shade(o.shoes, 1.25f));
}

void PaintHands(const Region& r, const Outfit& o) {
    r.Fill(o.tone);
    r.Rect(-0.1f, -0.1f, 1.1f, 0.45f, o.shirt);
    // Overlaps the sleeve's end at 0.45 on both sides, so the cuff hides the line where cloth
    // meets skin.
    r.Rect(-0.1f, 0.4f, 1.1f, 0.47f, Shade(o.shirt, 0.8f));  // cuff
}

void PaintHead(const Region& r, const Outfit& o) {
    r.Fill(o.tone);
    r.Rect(-0.1f, 0.9f, 1.1f, 1.1f, Shade(o.tone, 0.93f));  // a touch darker at the chin
}

// Shop skins: distinct colours and patterns, skin tones cycling through the palette.
const Outfit kShop[SkinPainter::SkinCount] = {
    {SkinTones[0], Red, TopPattern::Plain, Red, Blue, DarkBrown},
    {SkinTones[1], White, TopPattern::Stripes, Blue, Navy, Charcoal},
    {SkinTones[2], Yellow, TopPattern::Overalls, Blue, Blue, Brown},
    {SkinTones[3], Cream, TopPattern::Checks, Green, Brown, DarkBrown},
    {SkinTones[4], Pink, TopPattern::Dress, White, Pink, Red, LegStyle::Skirt},
    {SkinTones[0], Navy, TopPattern::Suit, Red, Navy, Charcoal},
    {SkinTones[1], Orange, TopPattern::Hoodie, White, Grey, White},
    {SkinTones[2], Purple, TopPattern::Star, Gold, Charcoal, Gold},
    {SkinTones[3], White, TopPattern::VStripes, Teal, Tan, Brown},
    {SkinTones[4], Lime, TopPattern::Dress, DarkGreen, Lime, Brown, LegStyle::Skirt},
    {SkinTones[0], Sky, TopPattern::Suspenders, Red, Brown, DarkBrown},
    {SkinTones[1], Lilac, TopPattern::Heart, Red, Navy, White},
    {SkinTones[2], Coral, TopPattern::Dots, White, Blue, Teal, LegStyle::Shorts},
    {SkinTones[3], DarkGreen, TopPattern::Zigzag, Yellow, Charcoal, Orange},
    {SkinTones[4], Charcoal, TopPattern::Tuxedo, Red, Charcoal, Ink},
};

// Built on the first call and constant from then on, so pointers to its entries stay valid while
// the program runs.
const std::map<std::string, Outfit>& Story() {
    static const std::map<std::string, Outfit> m = {
        {"Wolf", {Grey, Grey, TopPattern::Fur, LightGrey, Grey, DarkGrey, LegStyle::Fur}},
        {"Witch", {SkinTones[1], Purple, TopPattern::Robe, Plum, Purple, Ink, LegStyle::Robe}},
        {"Villager0", {SkinTones[0], Tan, TopPattern::Apron, Cream, Brown, DarkBrown}},
        {"Villager1", {SkinTones[2], Sky, TopPattern::Plain, Sky, Brown, DarkBrown}},
        {"Villager2", {SkinTones[3], Green, TopPattern::Apron, White, Green, Brown, LegStyle::Skirt}},
        {"Villager3", {SkinTones[1], Cream, TopPattern::Plain, Cream, DarkGrey, Ink}},
    };
    return m;
}
}  // namespace

// The id is the row in kShop, so reordering the rows changes which outfit an id shows. An id of -1
// gives the first row and 99 the last.
const Outfit& SkinPainter::ShopOutfit(int id) { return kShop[std::clamp(id, 0, SkinCount - 1)]; }

// Matches the name exactly, including case, and returns null for an unknown one, so callers must
// check before using it. The table keeps ownership.
const Outfit* SkinPainter::StoryOutfit(const std::string& name) {
    auto it = Story().find(name);
    return it == Story().end() ? nullptr : &it->second;
}

std::shared_ptr<mv::Texture> SkinPainter::Paint(const Outfit& o, const std::string& name) {
    Canvas c(L::Size, L::Size);
    // Gives the block below the head and hands, which belongs to no region, a defined colour as
    // well.
    c.Clear(o.tone);
    Region front{c, L::BodyFront}, side{c, L::BodySide};
    // The index isn't checked: pattern must be a real pattern, not Count, which would read past
    // the table. Both body regions go in together because a pattern may treat front and side
    // differently.
    kPatterns[static_cast<size_t>(o.pattern)](front, side, o);
    PaintHead({c, L::Head}, o);
    PaintHands({c, L::Hand}, o);
    PaintLegs({c, L::Leg}, o);
    return c.ToTexture(name);
}

}  // namespace moonvale
