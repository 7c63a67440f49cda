/*
 * Passes a tap on the tab's button to the shop, which calls back DisableTab on every tab and then
 * ActiveTab on the chosen one.
 */
#include "game/shop/ShopTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/shop/ShopCharacter.h"

namespace moonvale {

void ShopTab::Bind() {
    // A second listener would handle each tap twice.
    if (bound_ || !btnTab) return;
    bound_ = true;
    btnTab->onClick.AddListener([this] { OnClickBtnTab(); });
}

void ShopTab::OnClickBtnTab() {
    if (shopController) shopController->ActiveContentTab(Index());
    if (SoundManager::IsInstantiated()) SoundManager::Instance()->PlaySoundButton();
}

void ShopTab::ActiveTab() {
    if (OffTab) OffTab->SetActive(false);
    if (OnTab) OnTab->SetActive(true);
    gameObject()->SetActive(false);
    IsActive = true;
}

void ShopTab::DisableTab() {
    if (OffTab) OffTab->SetActive(true);
    if (OnTab) OnTab->SetActive(false);
    IsActive = false;
}

// Sibling order must match the order of the shop's contents and tabs, which this number indexes.
int ShopTab::Index() const { return transform().GetSiblingIndex(); }

}  // namespace moonvale
