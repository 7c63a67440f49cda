#include "content/art/PopupArt.h"

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

namespace moonvale {
namespace {

glm::vec4 Darker(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

std::shared_ptr<mv::Sprite> ToSprite(const Canvas& c, const char* name) {
    return mv::Sprite::FromTexture(c.ToTexture(name));
}

}  // namespace

std::shared_ptr<mv::Sprite> PopupArt::Card(int w, int h, glm::vec4 face, glm::vec4 rim, float radius) {
    Canvas c(w, h);
    const float shadow = 14.f;
    c.RoundRect({6.f, shadow}, {w - 6.f, h - 2.f}, radius, {0.f, 0.f, 0.f, 0.28f});
    c.RoundRect({4.f, 4.f}, {w - 4.f, h - shadow}, radius, rim);
    c.RoundRect({14.f, 14.f}, {w - 14.f, h - shadow - 10.f}, radius - 10.f, face);
    return ToSprite(c, "Card");
}

std::shared_ptr<mv::Sprite> PopupArt::Pill(int w, int h, glm::vec4 face) {
    Canvas c(w, h);
    const float r = (h - 10.f) * 0.5f;
    c.RoundRect({2.f, 10.f}, {w - 2.f, h - 2.f}, r, Darker(face, 0.7f));
    c.RoundRect({2.f, 2.f}, {w - 2.f, h - 12.f}, r, face);
    c.RoundRect({r * 0.6f, 8.f}, {w - r * 0.6f, h * 0.38f}, r * 0.5f, {1.f, 1.f, 1.f, 0.22f});
    return ToSprite(c, "Pill");
}

std::shared_ptr<mv::Sprite> PopupArt::NoSignal(int size) {
    Canvas c(size, size);
    const float s = size / 128.f;
    const glm::vec2 base{64.f * s, 96.f * s};
    const float pi = 3.14159265f;
    for (int i = 0; i < 3; ++i)
        c.Arc(base, (24.f + 22.f * i) * s, -pi * 0.78f, -pi * 0.22f, 10.f * s, palette::Navy);
    c.Circle(base, 9.f * s, palette::Navy);
    c.Line({18.f * s, 18.f * s}, {110.f * s, 110.f * s}, 12.f * s, palette::Red);
    c.Outline(3.f * s, palette::White);
    return ToSprite(c, "NoSignal");
}

}  // namespace moonvale
