#pragma once
// The game's look for HUDs and cards: rounded panels, discs, labels and pill
// buttons, placed by their centre in the parent's top-left units (y down).
// Decorations take no taps; only buttons (and what a caller opts in) do.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/ui/UiKit.h"
#include "engine/render/Texture.h"

namespace moonvale::hud {

namespace colour {
inline constexpr glm::vec4 Night{0.09f, 0.11f, 0.22f, 1.f};
inline constexpr glm::vec4 Ink{0.12f, 0.1f, 0.2f, 1.f};
inline constexpr glm::vec4 Panel{0.16f, 0.17f, 0.33f, 0.94f};
inline constexpr glm::vec4 PanelEdge{0.98f, 0.84f, 0.46f, 1.f};
inline constexpr glm::vec4 Cream{1.f, 0.96f, 0.86f, 1.f};
inline constexpr glm::vec4 Gold{0.98f, 0.72f, 0.28f, 1.f};
inline constexpr glm::vec4 Green{0.36f, 0.78f, 0.38f, 1.f};
inline constexpr glm::vec4 Red{0.9f, 0.22f, 0.24f, 1.f};
inline constexpr glm::vec4 Blood{0.72f, 0.04f, 0.08f, 0.85f};
inline constexpr glm::vec4 Purple{0.56f, 0.32f, 0.78f, 1.f};
inline constexpr glm::vec4 Shade{0.02f, 0.02f, 0.08f, 0.62f};
}  // namespace colour

// A rounded rectangle of that canvas size, filled and edged (cached per look).
std::shared_ptr<mv::Sprite> RoundedSprite(glm::vec2 size, float radius, glm::vec4 fill, float edge = 0.f,
                                          glm::vec4 edgeColour = colour::PanelEdge);
// A soft-edged white disc (tint it with the image colour).
std::shared_ptr<mv::Sprite> DiscSprite();
// A sprite of the content's art by name ("Wolf", "Coin"...).
std::shared_ptr<mv::Sprite> Art(const std::string& name);

// An element centred at `centre` of the parent's rectangle (top-left units, y down).
mv::RectTransform* Place(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size);
// Anchored to a corner or edge of the parent: anchor (0..1, y up as the toolkit's), offset from it.
mv::RectTransform* Anchor(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                          glm::vec2 size);
// Fills the parent.
using ui::Fill;

mv::Image* Panel(mv::RectTransform* rt, glm::vec4 fill, float radius, float edge = 0.f,
                 glm::vec4 edgeColour = colour::PanelEdge);
mv::Image* Plain(mv::RectTransform* rt, glm::vec4 fill);
mv::Image* Picture(mv::RectTransform* rt, const std::shared_ptr<mv::Sprite>& sprite, glm::vec4 tint = glm::vec4(1.f));
mv::Text* Label(mv::RectTransform* rt, const std::string& text, float size, glm::vec4 fill = colour::Cream,
                bool outline = true);
// A label filling a fresh child of parent.
mv::Text* Caption(mv::Transform* parent, const std::string& text, float size, glm::vec4 fill = colour::Cream);
// A rounded button with a centred caption.
mv::Button* PillButton(mv::RectTransform* rt, const std::string& caption, glm::vec4 fill, float fontSize = 64.f);
// Makes the element take taps (a full-screen panel that ends a tutorial).
mv::Button* Tappable(mv::RectTransform* rt);

}  // namespace moonvale::hud
