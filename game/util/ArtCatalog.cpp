/*
 * Forwards picture lookups by name to two installed functions, and answers null while there is no
 * sprite function.
 */
#include "game/util/ArtCatalog.h"

namespace moonvale {
namespace {
// A function-local static is built on first use, so Install works even during another file's
// static initialisation.
ArtCatalog::SpriteFn& SpriteSource() {
    static ArtCatalog::SpriteFn fn;
    return fn;
}
ArtCatalog::TextureFn& WornSource() {
    static ArtCatalog::TextureFn fn;
    return fn;
}
}  // namespace

void ArtCatalog::Install(SpriteFn sprite, TextureFn worn) {
    SpriteSource() = std::move(sprite);
    WornSource() = std::move(worn);
}

std::shared_ptr<mv::Sprite> ArtCatalog::Sprite(const std::string& name) {
    if (name.empty() || !SpriteSource()) return nullptr;
    return SpriteSource()(name);
}

std::shared_ptr<mv::Texture> ArtCatalog::WornTexture(const std::string& name) {
    std::shared_ptr<mv::Sprite> s = Sprite(name);
    if (!s) return nullptr;
    // Without a worn function the sprite's own texture is used as it is.
    return WornSource() ? WornSource()(*s) : s->texture;
}

}  // namespace moonvale
