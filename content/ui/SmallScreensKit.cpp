/*
 * Builds the common frame of the small screens and the icon images placed on them, using the kit's
 * layout helpers. Callers receive the root and card of a frame and add their own buttons and
 * scripts.
 */
#include "content/ui/SmallScreensKit.h"

#include <cmath>

#include "content/art/PopupArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moonvale::screens {
using namespace ui;

SmallCard MakeSmallCard(mv::Transform* parent, const char* name, const std::string& title, glm::vec4 ribbon,
                        glm::vec2 size, float centreY) {
    mv::RectTransform* root = Fill(name, parent);
    Backdrop("Dim", &root->transform());
    mv::Image* card = Picture("Card", &root->transform(), kCenter, {0.f, centreY}, size, "Frame", colour::Parchment);
    mv::Image* band = Picture("Ribbon", &card->transform(), kTop, {0.f, 0.f}, {640.f, 150.f}, "Pill", ribbon);
    Outlined(Label("Title", &band->transform(), kCenter, {0.f, 4.f}, {580.f, 110.f}, 72.f, title), 5.f);
    // Hidden last, so a caller that wants it visible at once must activate the root, as
    // BuildRatePopup does.
    root->gameObject()->SetActive(false);
    return {root, &card->transform()};
}

mv::Image* IconImage(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, float size,
                     const std::string& icon) {
    auto* img = Box(name, parent, anchor, pos, {size, size})->gameObject()->AddComponent<mv::Image>();
    // PopupArt takes a whole number, so the size is rounded, not cut: 95.6 asks for 96.
    img->sprite = PopupArt::Icon(icon, static_cast<int>(std::lround(size)));
    img->preserveAspect = true;
    // Lets taps through to the button underneath; StarButton turns this back on.
    img->raycastTarget = false;
    return img;
}

}  // namespace moonvale::screens
