/*
 * Supplies the basic pieces that the screens are assembled from. Box and Fill make the two kinds
 * of rectangle, fixed size and stretched, and the visible pieces add a component on top of one of
 * them. Button is itself a Picture with a Label inside, so a change to either of those shows up in
 * buttons everywhere.
 */
#include "content/ui/UiKit.h"

#include <algorithm>

#include "content/art/ArtLibrary.h"
#include "content/art/UiArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moonvale::ui {

// Both anchors are the same point and the pivot is the centre, so pos is the offset from that
// point to the middle of the box.
mv::RectTransform* Box(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    mv::RectTransform* rt = mv::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->pivot = kCenter;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

mv::RectTransform* Fill(const std::string& name, mv::Transform* parent) {
    mv::RectTransform* rt = mv::RectTransform::Create(name, parent);
    rt->Stretch();
    return rt;
}

mv::Image* Picture(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const std::string& sprite, glm::vec4 colour) {
    auto* img = Box(name, parent, anchor, pos, size)->gameObject()->AddComponent<mv::Image>();
    // UiArt is asked first, so a name found in both sets gets its sprite from there. The two ends
    // of the search come from separate Names() calls, which relies on each returning the same
    // list.
    auto s = UiArt::Names().end() != std::find(UiArt::Names().begin(), UiArt::Names().end(), sprite)
                 ? UiArt::Sprite(sprite)
                 : ArtLibrary::Sprite(sprite);
    img->sprite = s;
    img->color = colour;
    // A sprite with a border is sliced so it can stretch to any size; one without, or a missing
    // sprite, takes the other branch and keeps its proportions.
    if (s && s->border != glm::vec4(0.f)) img->type = mv::Image::Type::Sliced;
    else img->preserveAspect = true;
    return img;
}

mv::Text* Label(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                float fontSize, const std::string& text, glm::vec4 colour, bool heavy) {
    auto* t = Box(name, parent, anchor, pos, size)->gameObject()->AddComponent<mv::Text>();
    if (heavy) t->font = mv::Font::Heavy();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(mv::TextAnchor::MiddleCenter);
    // Long text shrinks to fit its box, down to half the asked size: 64 may drop to 32.
    t->settings.bestFit = true;
    t->settings.minSize = fontSize * 0.5f;
    t->color = colour;
    t->raycastTarget = false;  // labels never take a tap from their button
    return t;
}

mv::Button* Button(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   glm::vec4 face, const std::string& label, float fontSize) {
    mv::Image* img = Picture(name, parent, anchor, pos, size, "Button", face);
    auto* button = img->gameObject()->AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    if (!label.empty()) {
        // The label is inset from the face: a 400 by 150 button gets a 360 by 120 text box, raised
        // by 6.
        mv::Text* t = Label("Text", &img->transform(), kCenter, {0.f, 6.f}, size - glm::vec2(40.f, 30.f), fontSize, label);
        Outlined(t, 4.f, {0.f, 0.f, 0.f, 0.35f});
    }
    return button;
}

// Has no sprite, only a colour over the whole parent.
mv::Image* Backdrop(const std::string& name, mv::Transform* parent, glm::vec4 colour) {
    auto* img = Fill(name, parent)->gameObject()->AddComponent<mv::Image>();
    img->color = colour;
    return img;
}

// Returns the text it was given, so it can wrap a Label call in one expression.
mv::Text* Outlined(mv::Text* text, float width, glm::vec4 colour) {
    text->outline = true;
    text->outlineWidth = width;
    text->outlineColor = colour;
    return text;
}

}  // namespace moonvale::ui
