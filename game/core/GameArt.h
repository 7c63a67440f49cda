#pragma once
// The game's pictures by name. The art itself is content (drawn by code at run
// time); content installs the look-ups at boot so that game code can name a
// sprite ("Skin11", "Coin", "HatCrown") without depending on how it is drawn.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class GameArt {
public:
    using SpriteLookup = std::function<std::shared_ptr<mv::Sprite>(const std::string&)>;
    using TextureLookup = std::function<std::shared_ptr<mv::Texture>(const std::string&)>;

    static void Install(SpriteLookup sprites, TextureLookup wornTextures);
    // Null when nothing is installed or the name is unknown.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
    // What a sprite of that name puts on a figure (skins, eyes, mouths, faces).
    static std::shared_ptr<mv::Texture> WornTexture(const std::string& name);
};

}  // namespace moonvale
