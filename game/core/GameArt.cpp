#include "game/core/GameArt.h"

namespace moonvale {
namespace {
GameArt::SpriteLookup& Sprites() {
    static GameArt::SpriteLookup lookup;
    return lookup;
}
GameArt::TextureLookup& Textures() {
    static GameArt::TextureLookup lookup;
    return lookup;
}
}  // namespace

void GameArt::Install(SpriteLookup sprites, TextureLookup wornTextures) {
    Sprites() = std::move(sprites);
    Textures() = std::move(wornTextures);
}

std::shared_ptr<mv::Sprite> GameArt::Sprite(const std::string& name) {
    return Sprites() && !name.empty() ? Sprites()(name) : nullptr;
}

std::shared_ptr<mv::Texture> GameArt::WornTexture(const std::string& name) {
    return Textures() && !name.empty() ? Textures()(name) : nullptr;
}

}  // namespace moonvale
