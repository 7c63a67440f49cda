#pragma once
// Builds the skin shop screen (inactive until opened) under a canvas object.
namespace mv {
class Transform;
}

namespace moonvale {

class DataShop;
class ShopCharacter;

class ShopScreen {
public:
    static ShopCharacter* Build(mv::Transform* parent, const DataShop* dataShop);
};

}  // namespace moonvale
