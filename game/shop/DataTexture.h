#pragma once
// Currency pictures shared by the shop, the wheel and the lobby.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace moonvale {

class DataTexture {
public:
    std::shared_ptr<mv::Sprite> IconCoin, IconCoinLuckyWheel;
    std::vector<std::shared_ptr<mv::Sprite>> ListIconSprKey;  // 0 a held key, 1 an empty slot

    std::shared_ptr<mv::Sprite> GetIconKey(bool isActive) const {
        size_t i = isActive ? 0 : 1;
        return i < ListIconSprKey.size() ? ListIconSprKey[i] : nullptr;
    }
};

}  // namespace moonvale
