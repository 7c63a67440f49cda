#pragma once
// One tab's paged grid of item cells. Pages and cells are built from templates
// the first time they are needed and never removed while the game runs.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/shop/DataShop.h"

namespace mv {
class GameObject;
class PagedScrollView;
class RectTransform;
}  // namespace mv

namespace moonvale {

class ItemSkinShop;
class ShopCharacter;

class ShopContent : public mv::Component {
public:
    int pageSize = 6;
    mv::PrefabRef pageTemplate;  // a page; cells go under its first child
    mv::PrefabRef itemTemplate;  // a cell with an ItemSkinShop
    TypeEquipment typeEquipment = TypeEquipment::Skin;  // the kind of the template's cells
    mv::Ref<mv::RectTransform> rectTransParent;          // the scrolled content
    mv::Ref<mv::PagedScrollView> scrollViewController;
    std::vector<mv::Ref<mv::GameObject>> pages;
    std::vector<mv::Ref<ItemSkinShop>> itemSkins;
    int currentIndex = 0;
    int maxIndex = 0;
    mv::Ref<moonvale::ShopCharacter> ShopCharacter;
    // Where the cells of a page sit: columns, cell size and the gap between cells.
    int columns = 3;
    glm::vec2 cellSize{300.f, 300.f}, cellGap{24.f, 24.f};

    virtual void InitContent(const std::vector<DataShop::DataStore>& listData, bool isRestPosTab);
    void Reset();
    void ChangeTab(int page);

    int GetPageIndex(int n) const;
    int GetTotalPage(int n) const { return GetPageIndex(n) + 1; }
    int TotalPages() const { return maxIndex + 1; }

private:
    void CreateItems(int n);
    void PlaceCell(mv::GameObject& cell, int slot) const;
    mv::Transform* PageParent();
    bool subscribed_ = false;
};

}  // namespace moonvale
