/*
 * Builds and fills one tab's pages of item cells and keeps the page dots in step with scrolling.
 * InitContent works out the last page, has CreateItems add whatever pages and cells are lacking,
 * then fills the cells in use and hides the rest. Later page changes arrive from the scroll view
 * through ChangeTab, while Reset returns to the first page when the tab opens.
 */
#include "game/shop/ShopContent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/ItemSkinShop.h"
#include "game/shop/ShopCharacter.h"

namespace moonvale {

// Gives the page of the nth item, counting from 1: with 6 per page, item 6 is on page 0 and item 7
// on page 1. For n = 0 floor gives -1, so an empty list has zero pages; integer division would
// give 0.
int ShopContent::GetPageIndex(int n) const {
    return static_cast<int>(std::floor(static_cast<float>(n - 1) / static_cast<float>(pageSize)));
}

void ShopContent::InitContent(const std::vector<DataShop::DataStore>& listData, bool isRestPosTab) {
    if (!subscribed_ && scrollViewController) {
        subscribed_ = true;
        scrollViewController->onPageChanged.AddListener([this](int page) { ChangeTab(page); });
    }
    if (isRestPosTab) currentIndex = 0;
    int n = static_cast<int>(listData.size());
    maxIndex = GetPageIndex(n);
    CreateItems(n);
    // Cells stay once made; a shorter list hides the ones past its end.
    for (int i = 0; i < static_cast<int>(itemSkins.size()); ++i) {
        if (!itemSkins[i]) continue;
        itemSkins[i]->gameObject()->SetActive(i < n);
        if (i < n) itemSkins[i]->Init(listData[i], ShopCharacter.get());
    }
    // An empty list makes maxIndex -1, which hides every page.
    for (int p = 0; p < static_cast<int>(pages.size()); ++p)
        if (pages[p]) pages[p]->SetActive(p <= maxIndex);
}

mv::Transform* ShopContent::PageParent() {
    // The scroll view makes its content when it wakes, which may be after the grid was set up.
    if (!rectTransParent && scrollViewController) rectTransParent = scrollViewController->content;
    return rectTransParent ? &rectTransParent->transform() : nullptr;
}

void ShopContent::CreateItems(int n) {
    if (static_cast<int>(itemSkins.size()) >= n) return;
    mv::Transform* parent = PageParent();
    if (!parent || !pageTemplate || !itemTemplate) return;
    int lastPage = GetPageIndex(n);
    // p counts from 1 for the page names, so page p is stored at index p - 1. The loop resumes
    // after the existing pages.
    for (int p = static_cast<int>(pages.size()) + 1; p <= lastPage + 1; ++p) {
        mv::GameObject* page = mv::Instantiate(pageTemplate, parent);
        page->SetName("Page_" + std::to_string(p));
        pages.push_back(page);
    }
    for (int i = static_cast<int>(itemSkins.size()); i < n; ++i) {
        // GetPageIndex counts items from 1, hence i + 1: cell 6 is the seventh item and goes on
        // page 1.
        mv::GameObject* page = pages[GetPageIndex(i + 1)].get();
        mv::Transform* grid = page->transform().childCount() > 0 ? page->transform().GetChild(0) : &page->transform();
        mv::GameObject* cell = mv::Instantiate(itemTemplate, grid);
        cell->SetName("Item_" + std::to_string(i));
        PlaceCell(*cell, i % pageSize);
        auto* item = cell->GetComponent<ItemSkinShop>();
        if (item) item->typeEquipment = typeEquipment;
        // Added even when null, so that an index in itemSkins stays equal to the item's place in
        // the list.
        itemSkins.push_back(item);
    }
}

void ShopContent::PlaceCell(mv::GameObject& cell, int slot) const {
    auto* rt = cell.GetComponent<mv::RectTransform>();
    if (!rt) return;
    // Rounds up, then centres the block of cells on the page. With 6 cells in 3 columns there are
    // 2 rows; slot 4 is column 1, row 1, and with a step of 324 it sits at (0, -162).
    int rows = (pageSize + columns - 1) / columns;
    int col = slot % columns, row = slot / columns;
    glm::vec2 step = cellSize + cellGap;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->sizeDelta = cellSize;
    rt->anchoredPosition = {(static_cast<float>(col) - (columns - 1) * 0.5f) * step.x,
                            ((rows - 1) * 0.5f - static_cast<float>(row)) * step.y};
}

void ShopContent::Reset() {
    if (scrollViewController) scrollViewController->GoToPage(0, false);
    currentIndex = 0;
    // Called directly, since ChangeTab ignores a page equal to currentIndex and the dots may still
    // show another grid's pages.
    if (ShopCharacter) ShopCharacter->SetupTabBottom(0, TotalPages());
}

void ShopContent::ChangeTab(int page) {
    if (page == currentIndex) return;
    currentIndex = page;
    if (ShopCharacter) ShopCharacter->SetupTabBottom(page, TotalPages());
}

}  // namespace moonvale
