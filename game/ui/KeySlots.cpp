/*
 * Paints a row of key slots from the player's key count.
 */
#include "game/ui/KeySlots.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/shop/DataTexture.h"

namespace moonvale {

void KeySlots::Layout(const std::vector<mv::Ref<mv::Image>>& slots, int keys, const DataTexture& icons) {
    // Five keys clamp to 3, a negative count to 0.
    int held = std::clamp(keys, 0, kMaxShown);
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->sprite = icons.GetIconKey(static_cast<int>(i) < held);
}

}  // namespace moonvale
