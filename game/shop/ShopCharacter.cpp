/*
 * Runs the shop screen: tabs of item grids, a demo figure or circle for previews, and buttons to
 * buy, earn by video or equip. Configure wires everything once the data is at hand. Cell taps only
 * leave a mark, which Update picks up through SetUpButton; that previews the item, chooses the
 * buttons and stores the selection in dataItem, currentType and currentItem. The button handlers
 * then act on that selection, so they do nothing while dataItem is empty. Purchases and video
 * rewards go through Wardrobe and end by refreshing buttons and price tags.
 */
#include "game/shop/ShopCharacter.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/progress/Profile.h"
#include "game/services/MevaltAdManager.h"
#include "game/shop/DataTextureSkin.h"
#include "game/shop/IDataSkin.h"
#include "game/shop/ItemSkinShop.h"
#include "game/shop/PageIndicator.h"
#include "game/shop/ShopContent.h"
#include "game/shop/ShopTab.h"
#include "game/shop/Wardrobe.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace moonvale {

namespace {
void PlayButtonSound() {
    if (SoundManager::IsInstantiated()) SoundManager::Instance()->PlaySoundButton();
}
// The pattern must contain {0}: without it find gives npos and replace throws std::out_of_range.
// "BUY {0}" with 250 gives "BUY 250".
std::string Format(const std::string& pattern, int a) {
    std::string s = pattern;
    s.replace(s.find("{0}"), 3, std::to_string(a));
    return s;
}
// Fills {0} first and then {1}, so "Get {0}/{1}" with 2 and 5 becomes "Get 2/5".
std::string Format(const std::string& pattern, int a, int b) {
    std::string s = Format(pattern, a);
    s.replace(s.find("{1}"), 3, std::to_string(b));
    return s;
}
}  // namespace

void ShopCharacter::Configure(IDataSkin* dataSkin, const moonvale::DataTextureSkin* dataTextureSkin) {
    DataSkin = dataSkin;
    DataTextureSkin = dataTextureSkin;
    // A launcher that was set beforehand is kept; the ad manager is only the fallback.
    if (!showRewardedVideo)
        showRewardedVideo = [](std::function<void()> onRewarded, const std::string& placement) {
            MevaltAdManager::ShowAdsReward(std::move(onRewarded), placement, true);
        };
    BindButtons();
    for (auto& grid : contents) {
        if (!grid) continue;
        grid->ShopCharacter = this;
        // Static, so that the pointer below has a valid empty list to refer to when there is no
        // shop data or the kind has no list.
        static const std::vector<DataShop::DataStore> kNone;
        const std::vector<DataShop::DataStore>* list = &kNone;
        try {
            if (dataShop) list = &dataShop->GetDataShop(grid->typeEquipment);
        } catch (const std::logic_error& e) {
            // A kind without a list opens as an empty grid instead of taking the shop down.
            mv::Debug::LogError(e.what());
        }
        grid->InitContent(*list, true);
        shopContentsDictionary[grid->typeEquipment] = grid;
    }
    // Tabs get their controller and binding before the first one is activated below.
    for (auto& tab : tabs) {
        if (!tab) continue;
        tab->shopController = this;
        tab->Bind();
    }
    ActiveContentTab(0);
    ShowPlayerLook();
}

void ShopCharacter::BindButtons() {
    // Configure can run again without adding second listeners, which would make one tap act twice.
    if (bound_) return;
    bound_ = true;
    auto bind = [this](ButtonSlot slot, void (ShopCharacter::*handler)()) {
        if (static_cast<size_t>(slot) < listButton.size() && listButton[slot])
            listButton[slot]->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    // The Equipped slot gets no handler, as it only shows a state.
    bind(Buy, &ShopCharacter::OnClickBuyBtn);
    bind(Video, &ShopCharacter::OnClickVideoBtn);
    bind(Equip, &ShopCharacter::OnClickEquippBtn);
    if (btnClose) btnClose->onClick.AddListener([this] { OnBackPressed(); });
}

void ShopCharacter::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    if (!_isShown) return;
    // When tab 0 is already active this returns early and keeps the selection; coming from another
    // tab it clears the selection and hides the buttons.
    ActiveContentTab(0);
    ShowPlayerLook();
    RefreshTags();
}

void ShopCharacter::OnBackPressed() {
    Show(false, true);
    PlayButtonSound();
    GameManager* gm = GameManager::Instance;
    if (gm && gm->UiController() && gm->UiController()->UiMainLobby) gm->UiController()->UiMainLobby->ActiveMainLobby();
}

void ShopCharacter::ShowPlayerLook() {
    GameManager* gm = GameManager::Instance;
    if (gm) {
        // Each part falls back to its default when the player has none set. gm->Skin is already a
        // texture, whereas the default skin, the eyes and the mouth are sprites that PictureOf
        // must turn into one.
        if (DemoCircle) DemoCircle->sprite = gm->Circle ? gm->Circle : gm->DefaultCircle;
        SetSkinModel(gm->Skin ? gm->Skin : DataTextureSkin::PictureOf(gm->DefaultSkin.get()));
        SetEyeModel(DataTextureSkin::PictureOf(gm->Eye ? gm->Eye.get() : gm->DefaultEye.get()));
        SetMouthModel(DataTextureSkin::PictureOf(gm->Mouth ? gm->Mouth.get() : gm->DefaultMouth.get()));
    }
    // Puts away a "not enough gold" message that may still be running from before.
    EndTut();
}

void ShopCharacter::SetSkinModel(const std::shared_ptr<mv::Texture>& texture) { demoRig.SetSkin(texture); }
void ShopCharacter::SetEyeModel(const std::shared_ptr<mv::Texture>& texture) { demoRig.SetEye(texture); }
void ShopCharacter::SetMouthModel(const std::shared_ptr<mv::Texture>& texture) { demoRig.SetMouth(texture); }

void ShopCharacter::ActiveContentTab(int idTab) {
    // A bad index leaves the current tab as it is.
    if (idTab < 0 || idTab >= static_cast<int>(contents.size())) return;
    if (idTab < static_cast<int>(tabs.size()) && tabs[idTab] && tabs[idTab]->IsActive) return;
    // Everything is switched off before the chosen grid and tab are switched on, so no two grids
    // show together.
    for (auto& grid : contents)
        if (grid) grid->gameObject()->SetActive(false);
    for (auto& tab : tabs)
        if (tab) tab->DisableTab();
    if (contents[idTab]) {
        contents[idTab]->gameObject()->SetActive(true);
        contents[idTab]->Reset();
    }
    if (idTab < static_cast<int>(tabs.size()) && tabs[idTab]) tabs[idTab]->ActiveTab();
    // The buttons act on the selected item: with another tab shown there is none,
    // until a cell of that tab is tapped.
    if (idTab != IDTab) {
        HideButtons();
        dataItem.reset();
    }
    // Stored last, because the comparison above needs the previous tab.
    IDTab = idTab;
}

// Hides all the dots, shows one dim dot per page, then lights the current one. With 5 dots,
// countTab 3 and currentTab 1, dots 0 to 2 show, 1 is lit, and 3 and 4 stay hidden. Pages beyond
// the number of dots get none.
void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
    for (auto& dot : listObjTabBottom)
        if (dot) dot->gameObject()->SetActive(false);
    for (int i = 0; i < countTab && i < static_cast<int>(listObjTabBottom.size()); ++i)
        if (listObjTabBottom[i]) listObjTabBottom[i]->Setup(false);
    if (currentTab >= 0 && currentTab < countTab && currentTab < static_cast<int>(listObjTabBottom.size()) &&
        listObjTabBottom[currentTab])
        listObjTabBottom[currentTab]->Setup(true);
}

void ShopCharacter::Update() {
    // Only the grid of the current tab is handled, so a mark left on a cell of another grid waits
    // until its tab is current.
    if (IDTab >= 0 && IDTab < static_cast<int>(contents.size()) && contents[IDTab])
        SetUpButton(contents[IDTab]->typeEquipment);
}

void ShopCharacter::Preview(TypeEquipment kind, int idx) {
    if (!DataTextureSkin) return;
    switch (kind) {
        case TypeEquipment::Circle:
            if (DemoCircle) DemoCircle->sprite = DataTextureSkin->GetIcon(kind, idx);
            break;
        case TypeEquipment::Mouth:
            SetMouthModel(DataTextureSkin::PictureOf(DataTextureSkin->GetIcon(kind, idx).get()));
            break;
        case TypeEquipment::Eye:
            SetEyeModel(DataTextureSkin::PictureOf(DataTextureSkin->GetIcon(kind, idx).get()));
            break;
        case TypeEquipment::Skin:
            // GetSkin throws on a bad id, so the range is checked first; GetIcon in the other
            // cases returns null by itself.
            if (idx >= 0 && idx < DataTextureSkin->SkinTextureCount()) SetSkinModel(DataTextureSkin->GetSkin(idx));
            break;
        default:
            break;
    }
}

// Works in two passes: the first turns tap marks into a selection, the second paints every cell's
// background from it. That order makes a tap show in the same frame. If several cells are marked,
// the last one becomes the selection.
void ShopCharacter::SetUpButton(TypeEquipment kind) {
    bool circle = kind == TypeEquipment::Circle;
    if (DemoCircleObj) DemoCircleObj->SetActive(circle);
    if (DemoModel) DemoModel->SetActive(!circle);
    auto found = shopContentsDictionary.find(kind);
    if (found == shopContentsDictionary.end() || !found->second) return;
    ShopContent& grid = *found->second;
    const auto& cells = grid.itemSkins;
    for (int idx = 0; idx < static_cast<int>(cells.size()); ++idx) {
        ItemSkinShop* cell = cells[idx].get();
        if (!cell || !cell->Click) continue;
        // Cleared before the lookup, so a cell with no shop entry is dropped once instead of being
        // tried again every frame.
        cell->Click = false;
        const DataShop::DataStore* entry = nullptr;
        // Searches the map directly because GetDataShop throws for a kind with no list, and here
        // that only means there is nothing to select.
        if (dataShop)
            if (auto list = dataShop->dataShop.find(kind); list != dataShop->dataShop.end())
                for (const auto& e : list->second)
                    if (e.idPlayer == idx) entry = &e;
        if (!entry) continue;
        Preview(kind, idx);
        if (DataSkin && DataSkin->GetUnlockSkin(kind, entry->idPlayer)) ButtonUnLocked(kind, entry->idPlayer);
        else ButtonLocked(*entry, kind);
        // A copy, so the selection doesn't depend on the entry pointer. From here on dataItem's
        // idPlayer and currentItem hold the same number.
        dataItem = *entry;
        currentItem = idx;
        currentType = kind;
        idContent = GridIndex(&grid);
    }
    // The equipped id is read once a frame, not once a cell.
    int equipped = DataSkin ? DataSkin->GetIdEquipSkin(kind) : -1;
    // Selected wins over equipped. With item 2 equipped and 4 tapped, 4 shows as Selected and 2 as
    // Equipped; tapping 2 makes it Selected too. Without a data store equipped is -1, which
    // matches no cell.
    for (int idx = 0; idx < static_cast<int>(cells.size()); ++idx) {
        ItemSkinShop* cell = cells[idx].get();
        if (!cell) continue;
        if (Selected(kind, idx)) cell->SetBackground(ItemSkinShop::Selected);
        else cell->SetBackground(idx == equipped ? ItemSkinShop::Equipped : ItemSkinShop::Normal);
    }
}

bool ShopCharacter::Selected(TypeEquipment kind, int id) const {
    // dataItem has to be tested as well, since a tab change empties it but leaves currentType and
    // currentItem at their old values.
    return dataItem && currentType == kind && currentItem == id;
}

int ShopCharacter::GridIndex(const ShopContent* grid) const {
    for (size_t i = 0; i < contents.size(); ++i)
        if (contents[i].get() == grid) return static_cast<int>(i);
    // -1 means the grid isn't in contents.
    return -1;
}

void ShopCharacter::ShowButton(ButtonSlot slot, bool on) {
    // A layout may lack a button: short lists and empty slots are skipped.
    if (static_cast<size_t>(slot) < listButton.size() && listButton[slot]) listButton[slot]->gameObject()->SetActive(on);
}

void ShopCharacter::HideButtons() {
    for (ButtonSlot slot : {Buy, Video, Equip, Equipped}) ShowButton(slot, false);
}

void ShopCharacter::ButtonUnLocked(TypeEquipment kind, int id) {
    ShowButton(Buy, false);
    ShowButton(Video, false);
    // Read afresh from the store, so a call right after an unlock or equip shows the new state;
    // exactly one of Equip and Equipped is switched on.
    bool equipped = DataSkin && DataSkin->GetIdEquipSkin(kind) == id;
    ShowButton(Equipped, equipped);
    ShowButton(Equip, !equipped);
}

void ShopCharacter::ButtonLocked(const DataShop::DataStore& data, TypeEquipment kind) {
    ShowButton(Equip, false);
    ShowButton(Equipped, false);
    // Coin and video are separate flags. An item with both shows both buttons, and one with
    // neither shows none of the four.
    bool coin = data.Has(TypeUnlockSkin::COIN);
    ShowButton(Buy, coin);
    if (coin && txtCoin) txtCoin->SetText(Format("BUY {0}", data.numberCoinUnlock));
    bool video = data.Has(TypeUnlockSkin::VIDEO);
    ShowButton(Video, video);
    if (video && txtVideo) {
        int watched = DataSkin ? DataSkin->GetVideoSkinCount(kind, data.idPlayer) : 0;
        txtVideo->SetText(Format("Get {0}/{1}", watched, data.numberVideoUnlock));
    }
}

// Shows the "not enough gold" message for one second while it grows from 1 to 1.5 times its size
// and its y position runs from 0 to 600. Scale and position are set back first, so the message
// starts from its resting look.
void ShopCharacter::InitTut() {
    if (!notEnoughGold) return;
    mv::Transform* t = &notEnoughGold->transform();
    auto* rt = notEnoughGold->GetComponent<mv::RectTransform>();
    mv::Tweens::Kill(t);
    notEnoughGold->gameObject()->SetActive(true);
    t->SetLocalScale(glm::vec3(1.f));
    if (rt) rt->anchoredPosition = {0.f, 0.f};
    mv::Tweens::Scale(t, 1.5f, 1.f).SetEase(mv::Ease::OutQuad);
    if (rt)
        mv::Tweens::To<glm::vec2>(
            notEnoughGold.get(), [rt] { return rt->anchoredPosition; }, [rt](glm::vec2 p) { rt->anchoredPosition = p; },
            glm::vec2(0.f, 600.f), 1.f)
            .SetEase(mv::Ease::OutQuad);
    // Stops the timer of an earlier tap, which would hide the new message too soon: with taps at 0
    // and 0.6 seconds the message goes at 1.6, not at 1.0.
    StopCoroutine(endTut_);
    endTut_ = StartCoroutine(EndTutLater());
}

mv::Routine ShopCharacter::EndTutLater() {
    // As long as the two tweens, so the message goes when they end.
    co_await mv::Wait(1.f);
    EndTut();
}

void ShopCharacter::EndTut() {
    if (!notEnoughGold) return;
    // The scale tween is keyed to the transform and the move tween to the notEnoughGold pointer,
    // so it takes both calls to stop them. They must end before the reset below, or they would go
    // on overwriting it.
    mv::Tweens::Kill(&notEnoughGold->transform());
    mv::Tweens::Kill(notEnoughGold.get());
    notEnoughGold->gameObject()->SetActive(false);
    notEnoughGold->transform().SetLocalScale(glm::vec3(1.f));
    if (auto* rt = notEnoughGold->GetComponent<mv::RectTransform>()) rt->anchoredPosition = {0.f, 0.f};
}

void ShopCharacter::OnClickBuyBtn() {
    if (!dataItem || !DataSkin) return;
    // A copy, so the price and id stay fixed for the whole purchase even if the selection changes
    // meanwhile.
    const DataShop::DataStore item = *dataItem;
    // Buy is offered for coin items that are not owned; anything else is a stray tap.
    if (!item.Has(TypeUnlockSkin::COIN) || DataSkin->GetUnlockSkin(currentType, item.idPlayer)) return;
    GameManager* gm = GameManager::Instance;
    Profile* profile = gm ? gm->Profile() : nullptr;
    if (!profile) return;
    // Having exactly the price is enough: 100 gold buys an item for 100. Being short ends here,
    // before anything is spent or unlocked.
    if (profile->GetGold() < item.numberCoinUnlock) {
        InitTut();
        return;
    }
    // The coins and the item change hands in one write.
    mv::PlayerPrefs::Together([&] {
        profile->SpendGold(item.numberCoinUnlock);
        Wardrobe::Unlock(*DataSkin, currentType, currentItem);
    });
    // Unlocking also equips, so this normally ends on the Equipped button.
    ButtonUnLocked(currentType, item.idPlayer);
    RefreshTags();
}

void ShopCharacter::OnClickVideoBtn() {
    if (!dataItem || !showRewardedVideo) return;
    // The selection can change while the video plays, so the kind and a copy of the item are kept
    // for the callback. A new request replaces one still waiting.
    pendingVideo_ = PendingVideo{currentType, *dataItem};
    showRewardedVideo(ForOwner(this, &ShopCharacter::OnRewardedVideo), "video_shop_" + TypeEquipmentName(currentType));
}

void ShopCharacter::OnRewardedVideo() {
    // The reward belongs to the item the video was asked for.
    if (!pendingVideo_ || !DataSkin) return;
    PendingVideo video = *pendingVideo_;
    // Emptied before the reward is counted, so one request pays at most once; a repeated callback
    // finds nothing pending and returns.
    pendingVideo_.reset();
    const DataShop::DataStore& item = video.item;
    int watched = 0;
    bool unlocked = false;
    // The watched count and the unlock it earns land in one write.
    mv::PlayerPrefs::Together([&] {
        // With numberVideoUnlock 3 and 2 videos stored, watched becomes 3 and the item unlocks;
        // with 1 stored it becomes 2 and only the count is saved.
        watched = DataSkin->GetVideoSkinCount(video.kind, item.idPlayer) + 1;
        DataSkin->SetVideoSkinCount(video.kind, item.idPlayer, watched);
        unlocked = watched >= item.numberVideoUnlock;
        if (unlocked) Wardrobe::Unlock(*DataSkin, video.kind, item.idPlayer);
    });
    // The buttons belong to the selected item, so they change only if the rewarded item is still
    // that one. Otherwise another item's buttons would be overwritten.
    if (Selected(video.kind, item.idPlayer)) {
        if (unlocked) ButtonUnLocked(video.kind, item.idPlayer);
        else ButtonLocked(item, video.kind);
    }
    RefreshTags();
}

void ShopCharacter::OnClickEquippBtn() {
    // Ownership is asked of the store again, so a tap can't equip an item that is still locked.
    if (!dataItem || !DataSkin || !DataSkin->GetUnlockSkin(currentType, currentItem)) return;
    Wardrobe::Equip(*DataSkin, currentType, currentItem);
    // The cell backgrounds aren't touched here, because SetUpButton reads the equipped id anew on
    // each update.
    ShowButton(Equip, false);
    ShowButton(Equipped, true);
}

// Goes through every grid, not just the visible one, so the tags are already right when another
// tab is opened.
void ShopCharacter::RefreshTags() {
    for (auto& grid : contents)
        if (grid)
            for (auto& cell : grid->itemSkins)
                if (cell) cell->RefreshTag();
}

}  // namespace moonvale
