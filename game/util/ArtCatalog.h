#pragma once
// The game's pictures by name ("HatTop", "Skin3", "Circle0"...). The game draws
// none itself: the content layer installs the painter at start-up, so game code
// stays free of it (and tests can install a small one of their own).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class ArtCatalog {
public:
    using SpriteFn = std::function<std::shared_ptr<mv::Sprite>(const std::string&)>;
    using TextureFn = std::function<std::shared_ptr<mv::Texture>(const mv::Sprite&)>;
    static void Install(SpriteFn sprite, TextureFn worn);
    // Null for an empty or unknown name, or when nothing is installed.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
    // What a skin, eye or mouth sprite puts on a figure's materials.
    static std::shared_ptr<mv::Texture> WornTexture(const std::string& name);
};

}  // namespace moonvale
