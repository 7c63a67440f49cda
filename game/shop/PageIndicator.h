#pragma once
// One dot under a shop grid: lit for the page shown, dim for the others.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace mv {
class Image;
}

namespace moonvale {

class PageIndicator : public mv::Component {
public:
    mv::Ref<mv::Image> imgIcon;
    std::vector<std::shared_ptr<mv::Sprite>> listSprTab;  // 0 the current page, 1 another page

    // Shows the dot with the sprite for the current page or another one.
    void Setup(bool isActiveTab);
    bool IsLit() const;
};

}  // namespace moonvale
