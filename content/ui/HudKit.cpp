/*
 * Builds HUD elements in two steps: a placement helper makes a rectangle, then a decorating helper
 * adds an image, text or button to that same object and returns the new component. Images and
 * labels start deaf to taps, and the button helpers switch the tap target back on for their own
 * image. Rounded panels and the disc are drawn once and shared through static caches, so a sprite
 * obtained here may be in use by many elements.
 */
#include "content/ui/HudKit.h"

#include <map>
#include <tuple>

#include "content/art/ArtLibrary.h"
#include "content/art/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moonvale::hud {
namespace {
// Panels are drawn at half their canvas size: enough for soft edges, a quarter of the memory.
constexpr float kPixelScale = 0.5f;
}  // namespace

std::shared_ptr<mv::Sprite> RoundedSprite(glm::vec2 size, float radius, glm::vec4 fill, float edge,
                                          glm::vec4 edgeColour) {
    using Key = std::tuple<int, int, int, int, uint32_t, uint32_t>;
    static std::map<Key, std::shared_ptr<mv::Sprite>> cache;
    // Colours are clamped and rounded to 8 bits a channel, so two that differ by less than that
    // share one sprite.
    auto pack = [](glm::vec4 c) {
        glm::uvec4 b(glm::clamp(c, 0.f, 1.f) * 255.f + 0.5f);
        return (b.r << 24) | (b.g << 16) | (b.b << 8) | b.a;
    };
    // Sizes are cut to whole pixels, with at least 4 a side so that an element of zero size still
    // gets a canvas. The radius stops at half the shorter side, where the ends become half
    // circles.
    const int w = std::max(4, static_cast<int>(size.x * kPixelScale)), h = std::max(4, static_cast<int>(size.y * kPixelScale));
    const float r = std::min(radius * kPixelScale, 0.5f * std::min(w, h)), e = edge * kPixelScale;
    // Radius and edge are kept to a quarter pixel. A 300 by 100 panel with radius 50 and edge 6
    // gives 150, 50, 100 and 12. Without an edge its colour is stored as 0, so it can't split
    // identical looks into separate entries.
    Key key{w, h, static_cast<int>(r * 4), static_cast<int>(e * 4), pack(fill), edge > 0.f ? pack(edgeColour) : 0u};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Canvas c(w, h);
    if (e > 0.f) {
        // The edge is a full shape with a smaller one laid over it. Taking the edge width off the
        // inner radius keeps the band even round the corners.
        c.RoundRect({0.f, 0.f}, {float(w), float(h)}, r, edgeColour);
        c.RoundRect({e, e}, {w - e, h - e}, std::max(0.f, r - e), fill);
    } else {
        c.RoundRect({0.f, 0.f}, {float(w), float(h)}, r, fill);
    }
    auto sprite = mv::Sprite::FromTexture(c.ToTexture("Rounded"), "Rounded");
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<mv::Sprite> DiscSprite() {
    static std::shared_ptr<mv::Sprite> disc = [] {
        Canvas c(128, 128);
        c.Circle({64.f, 64.f}, 63.f, glm::vec4(1.f));
        return mv::Sprite::FromTexture(c.ToTexture("Disc"), "Disc");
    }();
    return disc;
}

std::shared_ptr<mv::Sprite> Art(const std::string& name) { return ArtLibrary::Sprite(name); }

// The anchor is the parent's top-left corner and the toolkit's y runs up, hence the sign change:
// centre (100, 50) becomes offset (100, -50).
mv::RectTransform* Place(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size) {
    return Anchor(name, parent, {0.f, 1.f}, {centre.x, -centre.y}, size);
}

mv::RectTransform* Anchor(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                          glm::vec2 size) {
    return ui::Box(name, parent, anchor, offset, size);
}

mv::Image* Plain(mv::RectTransform* rt, glm::vec4 fill) {
    auto* img = rt->gameObject()->AddComponent<mv::Image>();
    img->color = fill;
    img->raycastTarget = false;
    return img;
}

mv::Image* Panel(mv::RectTransform* rt, glm::vec4 fill, float radius, float edge, glm::vec4 edgeColour) {
    // Both colours are drawn into the sprite, so the image itself stays untinted.
    mv::Image* img = Plain(rt, glm::vec4(1.f));
    // The sprite is drawn for the size held at this moment, so set the rectangle's size before
    // calling; a later resize doesn't redraw it.
    img->sprite = RoundedSprite(rt->sizeDelta, radius, fill, edge, edgeColour);
    return img;
}

mv::Image* Picture(mv::RectTransform* rt, const std::shared_ptr<mv::Sprite>& sprite, glm::vec4 tint) {
    mv::Image* img = Plain(rt, tint);
    img->sprite = sprite;
    img->preserveAspect = true;
    return img;
}

mv::Text* Label(mv::RectTransform* rt, const std::string& text, float size, glm::vec4 fill, bool outline) {
    auto* t = rt->gameObject()->AddComponent<mv::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(mv::TextAnchor::MiddleCenter);
    t->color = fill;
    t->raycastTarget = false;
    t->outline = outline;
    t->outlineColor = colour::Ink;
    // The outline grows with the text, 4 units at size 64, and stays at 2 for sizes of 32 and
    // below.
    t->outlineWidth = std::max(2.f, size / 16.f);
    return t;
}

mv::Text* Caption(mv::Transform* parent, const std::string& text, float size, glm::vec4 fill) {
    return Label(Fill("Text", parent), text, size, fill);
}

mv::Button* Tappable(mv::RectTransform* rt) {
    mv::Image* img = rt->gameObject()->GetComponent<mv::Image>();
    // A button needs an image to catch taps. One already there is reused with its look intact;
    // otherwise a fully transparent one is added.
    if (!img) img = Plain(rt, glm::vec4(0.f));
    img->raycastTarget = true;
    auto* b = rt->gameObject()->AddComponent<mv::Button>();
    b->transition = mv::Button::Transition::None;
    return b;
}

mv::Button* PillButton(mv::RectTransform* rt, const std::string& caption, glm::vec4 fill, float fontSize) {
    // Half the height as radius gives the round ends. Panel leaves the image deaf to taps, so the
    // next line must turn them on again.
    mv::Image* img = Panel(rt, fill, rt->sizeDelta.y * 0.5f, 6.f, colour::Ink);
    img->raycastTarget = true;
    auto* b = rt->gameObject()->AddComponent<mv::Button>();
    b->transition = mv::Button::Transition::Scale;
    Caption(&rt->transform(), caption, fontSize);
    return b;
}

}  // namespace moonvale::hud
