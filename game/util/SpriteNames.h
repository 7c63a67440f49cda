#pragma once
// Sprites by name. Level records, item lists and icon tables name their sprites;
// the content layer, which draws the art, installs the resolver at start-up so
// game code can turn a name into a sprite without depending on it.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class SpriteNames {
public:
    using Resolver = std::function<std::shared_ptr<mv::Sprite>(const std::string&)>;
    static void SetResolver(Resolver resolver);
    // Null for an empty name, an unknown one, or when no resolver is installed.
    static std::shared_ptr<mv::Sprite> Get(const std::string& name);
};

}  // namespace moonvale
