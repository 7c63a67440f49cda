#pragma once
// The shop screen's own pictures (cell backgrounds, tab faces, buttons, page
// dots, tags, the plinth), drawn by code once and cached by name.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class ShopScreenArt {
public:
    // "Cell0" normal, "Cell1" selected, "Cell2" equipped, "Button", "Tab", "TabOn",
    // "DotOn", "DotOff", "Tag", "Play", "Check", "Close", "Plinth", "Glow", "Panel", "Portrait",
    // "Backdrop", "Alert"; null for another name.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
};

}  // namespace moonvale
