/*
 * Picks a key picture by position, or null when the list is short.
 */
#include "game/shop/DataTexture.h"

namespace moonvale {

std::shared_ptr<mv::Sprite> DataTexture::GetIconKey(bool isActive) const {
    size_t index = isActive ? 0 : 1;
    return index < ListIconSprKey.size() ? ListIconSprKey[index] : nullptr;
}

}  // namespace moonvale
