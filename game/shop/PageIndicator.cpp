/*
 * Swaps the dot's sprite by position in listSprTab; no flag is kept, so IsLit compares the sprite
 * shown with entry 0.
 */
#include "game/shop/PageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace moonvale {

void PageIndicator::Setup(bool isActiveTab) {
    gameObject()->SetActive(true);
    size_t i = isActiveTab ? 0 : 1;
    if (imgIcon && i < listSprTab.size()) imgIcon->sprite = listSprTab[i];
}

bool PageIndicator::IsLit() const {
    return imgIcon && !listSprTab.empty() && imgIcon->sprite == listSprTab[0];
}

}  // namespace moonvale
