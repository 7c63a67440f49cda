/*
 * Fills a shop cell from its item's data and decides which tag it shows. Init stores the data and
 * the shop's player store first, because RefreshTag reads both. Widgets that are not set are
 * skipped, so a cell may be only partly wired.
 */
#include "game/shop/ItemSkinShop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/shop/DataTextureSkin.h"
#include "game/shop/IDataSkin.h"
#include "game/shop/ShopCharacter.h"

namespace moonvale {

void ItemSkinShop::Init(const DataShop::DataStore& data, ShopCharacter* shop) {
    // Init may run again with another item; a second listener would make one tap call
    // OnClickBtnView twice.
    if (!bound_) {
        bound_ = true;
        if (!ImgBg) ImgBg = GetComponent<mv::Image>();
        if (btnView) btnView->onClick.AddListener([this] { OnClickBtnView(); });
    }
    shopCharacter = shop;
    dataShop = data;
    playerData = shop ? shop->DataSkin : nullptr;
    if (txtCoin) txtCoin->SetText(std::to_string(data.numberCoinUnlock));
    if (txtVideo) txtVideo->SetText(std::to_string(data.numberVideoUnlock));
    if (icon && shop && shop->DataTextureSkin) icon->sprite = shop->DataTextureSkin->GetIcon(typeEquipment, data.idPlayer);
    SetBackground(Normal);
    RefreshTag();
}

void ItemSkinShop::OnClickBtnView() {
    if (SoundManager::IsInstantiated()) SoundManager::Instance()->PlaySoundButton();
    Click = true;
}

void ItemSkinShop::SetBackground(Background b) {
    // The state changes even when there is no sprite for it.
    background_ = b;
    if (ImgBg && static_cast<size_t>(b) < spriteBackgrounds.size()) ImgBg->sprite = spriteBackgrounds[b];
}

void ItemSkinShop::RefreshTag() {
    // Without a player store the item counts as not owned.
    bool owned = playerData && playerData->GetUnlockSkin(typeEquipment, dataShop.idPlayer);
    // One tag at a time: coins first, then videos, then the wheel.
    bool coin = !owned && dataShop.Has(TypeUnlockSkin::COIN);
    // For an unowned COIN|VIDEO item coin is true, so video and spin stay false.
    bool video = !owned && !coin && dataShop.Has(TypeUnlockSkin::VIDEO);
    bool spin = !owned && !coin && !video && dataShop.Has(TypeUnlockSkin::SPIN);
    auto show = [](const mv::Ref<mv::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    show(tagCoin, coin);
    show(tagVideo, video);
    show(tagSpin, spin);
    show(tagOwned, owned);
}

}  // namespace moonvale
