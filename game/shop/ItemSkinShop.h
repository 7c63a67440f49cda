#pragma once
// One cell of a shop grid: the item's icon on one of three backgrounds (normal,
// selected, equipped) and its price tag. A tap only marks the cell; the shop
// handles the mark on its next frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/shop/DataShop.h"

namespace mv {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class IDataSkin;
class ShopCharacter;

class ItemSkinShop : public mv::Component {
public:
    enum Background { Normal = 0, Selected = 1, Equipped = 2 };

    TypeEquipment typeEquipment = TypeEquipment::Skin;
    mv::Ref<mv::Image> icon;
    mv::Ref<mv::Button> btnView;
    mv::Ref<mv::Text> txtVideo, txtCoin;
    std::vector<std::shared_ptr<mv::Sprite>> spriteBackgrounds;  // Normal, Selected, Equipped
    DataShop::DataStore dataShop;
    mv::Ref<ShopCharacter> shopCharacter;
    IDataSkin* playerData = nullptr;
    mv::Ref<mv::Image> ImgBg;
    bool Click = false;
    // The price tags: coins, videos, the wheel, and the mark of an owned item.
    mv::Ref<mv::GameObject> tagCoin, tagVideo, tagSpin, tagOwned;

    virtual void Init(const DataShop::DataStore& data, ShopCharacter* shop);
    virtual void OnClickBtnView();
    void SetBackground(Background b);
    Background background() const { return background_; }
    // Shows the tag that tells how the item is obtained, or the owned mark.
    void RefreshTag();

private:
    bool bound_ = false;
    Background background_ = Normal;
};

}  // namespace moonvale
