/*
 * Draws the interface's button faces and icons in code and serves them by name from one atlas.
 * Pieces describes each picture; the first call to Sprite or Atlas makes Drawn paint them all,
 * outline those that ask for it and pack them, and later calls reuse that cache. Names reads the
 * table alone and draws nothing. ClearCache drops the atlas and sprites together, so the next
 * request paints everything again.
 */
#include "content/art/UiArt.h"

#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/constants.hpp>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"
#include "engine/core/Debug.h"
#include "engine/ui/SpriteAtlas.h"

namespace moonvale {
namespace {
using namespace palette;
using glm::vec2;
constexpr float kPi = glm::pi<float>();
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kShade{0.78f, 0.78f, 0.8f, 1.f};   // a white face's lower lip, before tinting
constexpr glm::vec4 kShine{1.f, 1.f, 1.f, 0.35f};

struct Piece {
    int w, h;
    // Each side must hold the whole curved corner: Button's bottom is 4 of margin + 12 of lip + 36
    // of radius = 52.
    glm::vec4 border;  // left, bottom, right, top (pixels); zero for icons
    std::function<void(Canvas&)> draw;
    bool outline = true;
};

// A rounded face with a darker lip along its bottom: reads as a raised button once tinted.
void RaisedFace(Canvas& c, float r, float lip, const glm::vec4& face = kWhite) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The full-height shape goes first and a shorter one covers it, leaving the lip. With a height
    // of 128 and a lip of 12, the back ends at 124 and the face at 112.
    c.RoundRect({4, 4}, {w - 4, h - 4}, r, face * kShade);
    c.RoundRect({4, 4}, {w - 4, h - 4 - lip}, r, face);
    // Pulled in by 0.6 of the radius (21.6 pixels for 36) to keep the highlight off the rounded
    // corners.
    c.RoundRect({r * 0.6f, 10}, {w - r * 0.6f, 18}, 4, kShine);
}

void Gear(Canvas& c) {
    const vec2 o{64, 64};
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        vec2 d(std::cos(a), std::sin(a));
        // Teeth start at 30, inside the disc of radius 38 drawn next, so their inner ends are
        // hidden and they join it without gaps.
        c.Line(o + d * 30.f, o + d * 50.f, 18, Silver);
    }
    c.Circle(o, 38, Silver);
    c.Circle(o, 30, Shade(Silver, 0.85f));
    c.Circle(o, 14, Charcoal);
}

void Shirt(Canvas& c) {
    c.Polygon({{40, 20}, {88, 20}, {118, 44}, {102, 66}, {92, 58}, {92, 112}, {36, 112}, {36, 58}, {26, 66}, {10, 44}}, Sky);
    c.Polygon({{48, 20}, {80, 20}, {64, 38}}, White);
    c.Line({64, 40}, {64, 108}, 3, Shade(Sky, 0.8f));
    for (float y : {56.f, 76.f, 96.f}) c.Circle({64, y}, 4, White);
}

void Gift(Canvas& c, const glm::vec4& box, const glm::vec4& ribbon) {
    c.RoundRect({16, 52}, {112, 116}, 8, box);
    c.RoundRect({10, 36}, {118, 58}, 8, Shade(box, 1.1f));
    c.RoundRect({56, 36}, {72, 116}, 2, ribbon);
    c.Ellipse({46, 28}, {18, 11}, ribbon);
    c.Ellipse({82, 28}, {18, 11}, ribbon);
    // The knot comes last, to cover the place where both bows and the band meet.
    c.Circle({64, 32}, 9, Shade(ribbon, 0.85f));
}

void KeyShape(Canvas& c, const glm::vec4& col) {
    c.Ring({40, 44}, 22, 14, col);
    // The shaft starts about 22.6 pixels from the ring's centre, on its stroke, so the two join.
    // The teeth run at right angles to it.
    c.Line({56, 60}, {108, 112}, 14, col);
    c.Line({84, 88}, {96, 76}, 12, col);
    c.Line({98, 102}, {110, 90}, 12, col);
}

void Hand(Canvas& c) {
    const glm::vec4 skin = SkinTones[0];
    // The fingers, palm and thumb overlap in one colour, so they merge into a single silhouette
    // before the outline is added.
    c.RoundRect({52, 8}, {76, 74}, 12, skin);     // pointing finger
    c.RoundRect({30, 56}, {104, 120}, 22, skin);  // palm and fist
    c.RoundRect({76, 50}, {96, 80}, 10, skin);
    c.RoundRect({92, 58}, {112, 88}, 10, skin);
    c.RoundRect({18, 64}, {40, 98}, 10, skin);    // thumb
    c.Line({60, 18}, {68, 18}, 3, Shade(skin, 0.85f));
    c.Line({78, 84}, {96, 84}, 3, Shade(skin, 0.85f));
}

void Spinner(Canvas& c) {
    // Twelve dots, fading round the circle, so a turning image reads as a spinner.
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        // Divides by 11, the last index, so the fade runs from exactly 0.2 to 1.
        float alpha = 0.2f + 0.8f * i / 11.f;
        c.Circle(vec2(64, 64) + 44.f * vec2(std::cos(a), std::sin(a)), 6.f + 4.f * i / 11.f, {1.f, 1.f, 1.f, alpha});
    }
}

void Moon(Canvas& c) {
    // The maximum of one distance and the negative of another subtracts the second circle from the
    // first. At (40, 64) the values are -30 and about -4.8, so the point is inside; at (84, 48)
    // the second is 42, so it's outside. The cut stays transparent, unlike one painted over.
    c.Fill([](vec2 p) { return std::max(sdf::Circle(p, {60, 64}, 50), -sdf::Circle(p, {84, 48}, 42)); }, {8, 12, 112, 116}, Yellow);
    c.Circle({40, 80}, 6, Gold);
    c.Circle({52, 100}, 4, Gold);
}

void Ring(Canvas& c) {
    c.Ring({64, 64}, 50, 10, {1.f, 1.f, 1.f, 0.25f});
    // Sweeps from -90 to 72 degrees, 162 in all, over the faint full ring.
    c.Arc({64, 64}, 50, -kPi / 2, kPi * 0.4f, 10, kWhite);
}

void Glow(Canvas& c) {
    // Fifteen discs from radius 60 down to 4 pile up towards the middle: the rim gets one layer of
    // 0.06, the centre all fifteen, about 0.6 with ordinary blending.
    for (int r = 60; r > 0; r -= 4) c.Circle({64, 64}, static_cast<float>(r), {1.f, 1.f, 1.f, 0.06f});
}

// The map sorts by name, which sets both the order of packing and that of UiArt::Names.
const std::map<std::string, Piece>& Pieces() {
    static const std::map<std::string, Piece> table = {
        // Faces (white, tinted by the image's colour).
        {"Button", {128, 128, {44, 52, 44, 44}, [](Canvas& c) { RaisedFace(c, 36, 12); }}},
        // The Play button is drawn in its own green: the lobby resets its colour to white.
        // The Play button is drawn in its own green: the lobby resets its colour to white.
        {"ButtonGreen", {128, 128, {44, 52, 44, 44}, [](Canvas& c) { RaisedFace(c, 36, 12, Rgb(98, 190, 84)); }}},
        {"Panel", {128, 128, {48, 48, 48, 48}, [](Canvas& c) { c.RoundRect({4, 4}, {124, 124}, 40, kWhite); }}},
        {"Pill", {128, 96, {48, 46, 48, 46}, [](Canvas& c) { c.RoundRect({4, 4}, {124, 92}, 44, kWhite); }}},
        {"Frame", {128, 128, {48, 48, 48, 48}, [](Canvas& c) {
             c.RoundRect({4, 4}, {124, 124}, 40, kWhite);
             c.RoundRect({16, 16}, {112, 112}, 30, kShade);
             c.RoundRect({20, 20}, {108, 108}, 26, kWhite);
         }}},
        {"Soft", {64, 64, {28, 28, 28, 28}, [](Canvas& c) { c.RoundRect({2, 2}, {62, 62}, 26, kWhite); }, false}},
        // Icons.
        {"Gear", {128, 128, {}, Gear}},
        {"Shirt", {128, 128, {}, Shirt}},
        {"Gift", {128, 128, {}, [](Canvas& c) { Gift(c, Red, Gold); }}},
        {"GiftGrey", {128, 128, {}, [](Canvas& c) { Gift(c, Grey, LightGrey); }}},
        {"KeyEmpty", {128, 128, {}, [](Canvas& c) { KeyShape(c, {0.32f, 0.28f, 0.36f, 0.55f}); }}},
        {"Hand", {128, 128, {}, Hand}},
        {"Spinner", {128, 128, {}, Spinner, false}},
        {"Moon", {128, 128, {}, Moon, false}},
        {"Ring", {128, 128, {}, Ring, false}},
        {"Glow", {128, 128, {}, Glow, false}},
    };
    return table;
}

struct Cache {
    std::unique_ptr<mv::SpriteAtlas> atlas;
    std::map<std::string, std::shared_ptr<mv::Sprite>> sprites;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

Cache& Drawn() {
    Cache& c = TheCache();
    // The atlas pointer doubles as the flag that everything has been drawn.
    if (c.atlas) return c;
    c.atlas = std::make_unique<mv::SpriteAtlas>(UiArt::AtlasSize, "UiAtlas");
    for (auto& [name, piece] : Pieces()) {
        Canvas canvas(piece.w, piece.h);
        piece.draw(canvas);
        if (piece.outline) canvas.Outline(OutlineWidth, Outline);
        auto sprite = c.atlas->Add(name, *canvas.ToTexture(name));
        // A piece the atlas doesn't take is left out; asking for it later gives the same warning
        // and null as an unknown name, though Names still lists it.
        if (!sprite) continue;
        sprite->border = piece.border;
        c.sprites[name] = sprite;
    }
    return c;
}
}  // namespace

std::shared_ptr<mv::Sprite> UiArt::Sprite(const std::string& name) {
    Cache& c = Drawn();
    auto it = c.sprites.find(name);
    if (it != c.sprites.end()) return it->second;
    mv::Debug::LogWarning("No UI sprite named " + name);
    return nullptr;
}

std::shared_ptr<mv::Texture> UiArt::Atlas() { return Drawn().atlas->texture(); }

const std::vector<std::string>& UiArt::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (auto& [name, piece] : Pieces()) v.push_back(name);
        return v;
    }();
    return names;
}

// Sprites already handed out live on with their holders, but later requests return new objects, so
// holders must ask again to share them.
void UiArt::ClearCache() { TheCache() = Cache{}; }

}  // namespace moonvale
