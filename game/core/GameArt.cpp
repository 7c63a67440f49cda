/*
 * Keeps one look-up for the whole program, built on first use and replaced by each Install.
 */
#include "game/core/GameArt.h"

namespace moonvale {
namespace {
GameArt::SpriteLookup& Sprites() {
    static GameArt::SpriteLookup lookup;
    return lookup;
}
}  // namespace

void GameArt::Install(SpriteLookup sprites) { Sprites() = std::move(sprites); }

std::shared_ptr<mv::Sprite> GameArt::Sprite(const std::string& name) {
    // Calling an empty std::function would throw, so it is tested first.
    return Sprites() && !name.empty() ? Sprites()(name) : nullptr;
}

}  // namespace moonvale
