/*
 * Creates the basic UI elements and stacks the builders on each other: Rect places an element, Box
 * adds an image to it, Picture gives a Box a sprite, and Ring turns a Picture into a radial fill.
 * Label puts text on a Rect, and Button combines a Box, a lip and a Label. The flip from y-down
 * layout positions to the engine's y-up ones happens in Rect alone, so code that moves an element
 * afterwards works with y up.
 */
#include "content/screens/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/util/ArtCatalog.h"

namespace moonvale::kit {

mv::RectTransform* Stretch(const std::string& name, mv::Transform* parent) {
    auto* rt = mv::RectTransform::Create(name, parent);
    rt->Stretch();
    return rt;
}

mv::RectTransform* Rect(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size) {
    auto* rt = mv::RectTransform::Create(name, parent);
    // Both anchors sit on the parent's top left corner and the pivot is the element's middle. A
    // centre of (540, 230) therefore becomes (540, -230), and the element keeps its size when the
    // parent is resized.
    rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {centre.x, -centre.y};
    rt->sizeDelta = size;
    return rt;
}

mv::Image* Box(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size, glm::vec4 colour) {
    auto* image = Rect(name, parent, centre, size)->gameObject()->AddComponent<mv::Image>();
    // The raycast target is left at its default, so a Box can catch taps; decorative ones have to
    // clear it.
    image->color = colour;
    return image;
}

mv::Image* Picture(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size,
                   const std::string& sprite, glm::vec4 colour) {
    auto* image = Box(name, parent, centre, size, colour);
    image->sprite = ArtCatalog::Sprite(sprite);
    // An empty sprite name leaves the picture invisible until a sprite is assigned, rather than
    // showing a coloured block.
    image->drawWithoutSprite = false;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

mv::Text* Label(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size,
                const std::string& text, float fontSize, glm::vec4 colour, bool outline) {
    auto* t = Rect(name, parent, centre, size)->gameObject()->AddComponent<mv::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(mv::TextAnchor::MiddleCenter);
    t->color = colour;
    t->outline = outline;
    // Set even when the outline is off, so switching it on later needs no further setup.
    t->outlineColor = kInk;
    t->outlineWidth = 3.f;
    t->raycastTarget = false;
    return t;
}

mv::Button* Button(const std::string& name, mv::Transform* parent, glm::vec2 centre, glm::vec2 size, glm::vec4 colour,
                   const std::string& labelName, const std::string& text, float fontSize) {
    // This image is the face and the tap area; the lip and the label ignore taps so that they
    // don't get in its way. For a 720 x 180 button the lip covers the bottom 14 units and the
    // label is centred at (360, 86), 4 above the middle. The lip keeps the face's alpha, so a
    // transparent colour gives a text-only button.
    auto* image = Box(name, parent, centre, size, colour);
    auto* button = image->gameObject()->AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    // A darker lip under the face reads as a raised, pressable button.
    Box("Lip", &image->transform(), {size.x / 2, size.y - 7}, {size.x, 14}, colour * glm::vec4(0.7f, 0.7f, 0.7f, 1.f))
        ->raycastTarget = false;
    Label(labelName, &image->transform(), {size.x / 2, size.y / 2 - 4}, {size.x - 30, size.y - 16}, text, fontSize);
    return button;
}

mv::Text* LabelOf(mv::Button* button) {
    // A null button gives null. Meant for buttons made by Button, which hold a single Text.
    return button ? button->gameObject()->GetComponentInChildren<mv::Text>(true) : nullptr;
}

mv::Image* Ring(const std::string& name, mv::Transform* parent, glm::vec2 centre, float diameter, glm::vec4 colour) {
    auto* image = Picture(name, parent, centre, {diameter, diameter}, "UiRing", colour);
    image->type = mv::Image::Type::Filled;
    image->fillMethod = mv::Image::FillMethod::Radial360;
    image->fillOrigin = 2;
    // Starts empty, so nothing of the ring shows until its fill amount is raised.
    image->fillAmount = 0.f;
    return image;
}

}  // namespace moonvale::kit
