#pragma once
// The game's pictures by name. The art itself is content (drawn by code at run
// time); content installs the look-up at boot so that game code can name a
// sprite ("Skin11", "Coin", "Wolf") without depending on how it is drawn.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class GameArt {
public:
    using SpriteLookup = std::function<std::shared_ptr<mv::Sprite>(const std::string&)>;

    static void Install(SpriteLookup sprites);
    // Null when nothing is installed or the name is unknown.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
};

}  // namespace moonvale
