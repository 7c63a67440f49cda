#pragma once
// Shared layout of the small screens (settings, rating, consent, no network):
// a dimmed full-screen root holding a parchment card under a coloured ribbon,
// and the icons of PopupArt as images.
#include <string>

#include <glm/glm.hpp>

namespace mv {
class Image;
class RectTransform;
class Transform;
}  // namespace mv

namespace moonvale::screens {

struct SmallCard {
    mv::RectTransform* root;  // full screen; buttons go here so scripts reach "Root/btn"
    mv::Transform* card;      // the parchment card
};

// An inactive full-screen root with a backdrop and a card of the given size, its
// centre at centreY (canvas units from the screen's centre), under a title ribbon.
SmallCard MakeSmallCard(mv::Transform* parent, const char* name, const std::string& title, glm::vec4 ribbon,
                        glm::vec2 size, float centreY = 0.f);
// An image of a PopupArt icon.
mv::Image* IconImage(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, float size,
                     const std::string& icon);

}  // namespace moonvale::screens
