#pragma once
// Building blocks of the screens' layouts: anchored boxes, sliced faces,
// labels in the two weights, buttons with a label, dimmed backdrops. Positions
// are anchored positions (y up) from the given anchor of the parent; the pivot
// is the element's centre.
#include <string>

#include <glm/glm.hpp>

#include "content/art/Palette.h"

namespace mv {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace mv

namespace moonvale::ui {

inline constexpr glm::vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1.f}, kBottom{0.5f, 0.f};
inline constexpr glm::vec2 kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f};

// The screens' colours, drawn from the art palette.
namespace colour {
inline constexpr glm::vec4 Night = palette::Rgb(26, 30, 64), NightDeep = palette::Rgb(16, 18, 42);
inline constexpr glm::vec4 Parchment = palette::Rgb(250, 236, 204), ParchmentEdge = palette::Rgb(196, 150, 98);
inline constexpr glm::vec4 Play = palette::Rgb(98, 190, 84), Shop = palette::Rgb(246, 150, 60);
inline constexpr glm::vec4 Gift = palette::Rgb(226, 76, 70), Blue = palette::Rgb(70, 132, 214);
inline constexpr glm::vec4 Ink = palette::Ink, White = palette::Rgb(255, 255, 255);
inline constexpr glm::vec4 Dim = palette::Rgb(10, 8, 24, 170);
inline constexpr glm::vec4 PillBack = palette::Rgb(34, 28, 52, 200);
}  // namespace colour

mv::RectTransform* Box(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size);
// Fills the parent.
mv::RectTransform* Fill(const std::string& name, mv::Transform* parent);
// An image of a UI sprite (UiArt) or an icon (ArtLibrary); sliced when the sprite has a border.
mv::Image* Picture(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const std::string& sprite, glm::vec4 colour = glm::vec4(1.f));
mv::Text* Label(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                float fontSize, const std::string& text, glm::vec4 colour = colour::White, bool heavy = true);
// A raised, tinted button face with a centred heavy label child named "Text".
mv::Button* Button(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   glm::vec4 face, const std::string& label, float fontSize);
// A full-screen dark backdrop that takes every tap.
mv::Image* Backdrop(const std::string& name, mv::Transform* parent, glm::vec4 colour = colour::Dim);
// Gives a label a dark outline (titles over the 3D scene).
mv::Text* Outlined(mv::Text* text, float width = 5.f, glm::vec4 colour = colour::Ink);

}  // namespace moonvale::ui
