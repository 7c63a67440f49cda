#pragma once
// The currency icons the screens share: the coin (also the wheel's coin) and
// the two key icons, held and empty. Scene data fills the sprites.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace moonvale {

struct DataTexture {
    std::shared_ptr<mv::Sprite> IconCoin, IconCoinLuckyWheel;
    std::vector<std::shared_ptr<mv::Sprite>> ListIconSprKey;  // 0 held, 1 empty slot

    // Null while the list lacks the entry.
    std::shared_ptr<mv::Sprite> GetIconKey(bool isActive) const;
};

}  // namespace moonvale
