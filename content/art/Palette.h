/*
 * Defines the shared colours as compile-time constants and two helpers that derive further tones
 * from them. Colours are written as 0 to 255 channels, and Rgb converts them to the 0 to 1 floats
 * the drawing code works with. The constants are inline, so each source file that includes them
 * refers to the same objects.
 */
#pragma once
// Moonvale's one palette: warm, friendly colours every piece of procedural art
// draws from, and the dark outline all icons share.
#include <glm/glm.hpp>

namespace moonvale::palette {

// Divides without clamping, so arguments should stay within 0 to 255. Rgb(46, 32, 38) gives about
// (0.18, 0.13, 0.15, 1): leaving out the alpha makes the colour opaque.
constexpr glm::vec4 Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

inline constexpr glm::vec4 Clear = Rgb(0, 0, 0, 0);
inline constexpr glm::vec4 Outline = Rgb(46, 32, 38);  // every icon's border
inline constexpr float OutlineWidth = 3.5f;            // pixels, in a 128 px icon

inline constexpr glm::vec4 Ink = Rgb(58, 40, 46);
inline constexpr glm::vec4 White = Rgb(255, 250, 240);
inline constexpr glm::vec4 Cream = Rgb(250, 236, 204);
inline constexpr glm::vec4 Sand = Rgb(232, 200, 150);
inline constexpr glm::vec4 Tan = Rgb(205, 150, 100);
inline constexpr glm::vec4 Brown = Rgb(150, 96, 62);
inline constexpr glm::vec4 DarkBrown = Rgb(98, 62, 44);
inline constexpr glm::vec4 Red = Rgb(226, 76, 70);
inline constexpr glm::vec4 DarkRed = Rgb(160, 44, 52);
inline constexpr glm::vec4 Coral = Rgb(246, 128, 110);
inline constexpr glm::vec4 Pink = Rgb(248, 164, 182);
inline constexpr glm::vec4 Orange = Rgb(246, 150, 60);
inline constexpr glm::vec4 Gold = Rgb(252, 200, 64);
inline constexpr glm::vec4 Yellow = Rgb(255, 226, 110);
inline constexpr glm::vec4 Lime = Rgb(170, 210, 90);
inline constexpr glm::vec4 Green = Rgb(96, 170, 92);
inline constexpr glm::vec4 DarkGreen = Rgb(56, 118, 74);
inline constexpr glm::vec4 Teal = Rgb(64, 168, 160);
inline constexpr glm::vec4 Sky = Rgb(120, 190, 232);
inline constexpr glm::vec4 Blue = Rgb(70, 120, 200);
inline constexpr glm::vec4 Navy = Rgb(50, 64, 120);
inline constexpr glm::vec4 Lilac = Rgb(186, 150, 220);
inline constexpr glm::vec4 Purple = Rgb(124, 78, 160);
inline constexpr glm::vec4 Plum = Rgb(84, 50, 104);
inline constexpr glm::vec4 Grey = Rgb(150, 146, 150);
inline constexpr glm::vec4 LightGrey = Rgb(206, 202, 204);
inline constexpr glm::vec4 DarkGrey = Rgb(92, 88, 96);
inline constexpr glm::vec4 Charcoal = Rgb(60, 58, 66);
inline constexpr glm::vec4 Silver = Rgb(200, 210, 220);

// Skin tones of the figures' heads and hands.
inline constexpr glm::vec4 SkinTones[] = {Rgb(255, 220, 186), Rgb(240, 196, 150), Rgb(210, 160, 112),
                                          Rgb(168, 116, 80), Rgb(120, 80, 56)};

// Below 1 darkens, above 1 lightens, and alpha stays as it is. Nothing is clamped: a channel of
// 220 times 1.2 is 264, about 1.04.
inline glm::vec4 Shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }
// Returns a at t = 0 and b at t = 1, blending alpha as well; a t outside that range goes beyond
// the two colours.
inline glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }

}  // namespace moonvale::palette
