#pragma once
// Small builders for the screens made in code: every element is placed by its
// centre in the parent's top-left space (canvas units, y down), like a layout
// drawn on the 1080 x 1920 reference screen.
#include <string>

#include <glm/glm.hpp>

namespace mv {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace mv

namespace moonvale::kit {

// Colours of the screens.
inline constexpr glm::vec4 kNight{0.09f, 0.08f, 0.20f, 0.92f};
inline constexpr glm::vec4 kPanel{0.20f, 0.17f, 0.38f, 1.f};
inline constexpr glm::vec4 kPanelLight{0.30f, 0.26f, 0.52f, 1.f};
inline constexpr glm::vec4 kGold{0.99f, 0.78f, 0.25f, 1.f};
inline constexpr glm::vec4 kGreen{0.33f, 0.72f, 0.36f, 1.f};
inline constexpr glm::vec4 kRed{0.89f, 0.30f, 0.27f, 1.f};
inline constexpr glm::vec4 kOrange{0.96f, 0.55f, 0.20f, 1.f};
inline constexpr glm::vec4 kCream{1.f, 0.96f, 0.88f, 1.f};
inline constexpr glm::vec4 kInk{0.16f, 0.12f, 0.15f, 1.f};

mv::RectTransform* Stretch(const std::string& name, mv::Transform* parent);
mv::RectTransform* Rect(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size);
mv::Image* Box(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size, glm::vec4 colour);
// An image showing a named sprite of the game's art (or nothing when sprite is empty).
mv::Image* Picture(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size,
                   const std::string& sprite, glm::vec4 colour = glm::vec4(1.f));
mv::Text* Label(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size,
                const std::string& text, float fontSize, glm::vec4 colour = kCream, bool outline = true);
// A coloured button with a centred label named labelName as its child.
mv::Button* Button(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size,
                   glm::vec4 colour, const std::string& labelName, const std::string& text, float fontSize);
mv::Text* LabelOf(mv::Button* button);
// A ring drawn as a radial fill (for progress and the spots' rings).
mv::Image* Ring(const std::string& name, mv::Transform* parent, glm::vec2 centre, float diameter, glm::vec4 colour);

}  // namespace moonvale::kit
