/*
 * Opens the game's screens on request and decides what a back press closes. Each opener tests its
 * own reference, so an unbound screen is skipped, and screens that need content are shown first
 * and filled by their Init afterwards. Back presses arrive through a listener held from Awake to
 * OnDestroy and are offered to the overlays before the topmost closable screen.
 */
#include "game/ui/UiController.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AppEvents.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/investigation/UITutorial.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/investigation/RoundAskUI.h"
#include "game/economy/LuckyWheel.h"
#include "game/economy/PopupChestKey.h"
#include "game/shop/ShopCharacter.h"
#include "game/ui/UISetting.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/investigation/X_Ray.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/WaitingCanvas.h"
#include "game/services/HouseAdNetwork.h"

namespace moonvale {

void UiController::Awake() {
    // The listener captures this controller, so its id is kept for OnDestroy; left registered, it
    // would be called on a destroyed object.
    backListener_ = mv::AppEvents::AddListener([this](mv::AppEvent e) {
        if (e == mv::AppEvent::BackPressed) OnBackKey();
    });
}

void UiController::OnDestroy() { mv::AppEvents::RemoveListener(backListener_); }

void UiController::Init() {
    if (UiMainLobby) UiMainLobby->ActiveMainLobby();
    if (ShopCharacter && GameManager::Instance)
        ShopCharacter->Configure(PlayerDataManager::Instance, &GameManager::Instance->DataTextureSkin);
}

void UiController::OpenUiWin() {
    if (!UiWin) return;
    UiWin->Show(true, true);
    // The bonus comes from the current level's record. Without a record the win screen stays open
    // and its Init is not called.
    Level* level = nullptr;
    if (IGameLevelManager::Instance && GameManager::Instance &&
        IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level))
        UiWin->Init(level->MoneyBonus);
}

void UiController::OpenUiLose() {
    if (UiLose) UiLose->Show(true, true);
}

bool UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    // The lobby's gift relies on the false: it marks the popup as starting the gift wait only when
    // its own reward was accepted.
    if (!PopupRewardEndGame || PopupRewardEndGame->IsShow()) return false;
    PopupRewardEndGame->Show(true, true);
    PopupRewardEndGame->Init(reward, type);
    return true;
}

void UiController::OpenPopupChestKey(const RewardEndGame& prize) {
    if (!popupChestKey) return;
    popupChestKey->Show(true, true);
    popupChestKey->Init(prize);
}

void UiController::OpenLuckyWheel() {
    if (luckyWheel) luckyWheel->Show(true, true);
}

void UiController::OpenShopCharacter() {
    if (ShopCharacter) ShopCharacter->Show(true, true);
}

void UiController::OpenX_Ray() {
    if (x_RayUI) x_RayUI->Show(true, true);
    if (uITutorial) uITutorial->EndTut();
}

void UiController::OpenRoundAsk() {
    if (roundAskUI) roundAskUI->Show(true, true);
    if (uITutorial) uITutorial->EndTut();
}

void UiController::OpenSetting() {
    if (uISetting) uISetting->Show(true, true);
}

void UiController::OpenLoading(bool isLoading) {
    if (Loading) Loading->SetActive(isLoading);
}

void UiController::OnBackKey() {
    // A full-screen ad takes the back key from the screens under it: closing the
    // screen that asked for a video would lose what the video pays.
    if (HouseAdNetwork::Get().showing()) return;
    if (WaitingCanvas::IsInstantiated() && WaitingCanvas::Instance()->isShow) return;
    // Testing IsInstantiated first keeps a back press from creating the popup just to find it
    // hidden.
    if (PopupDialogCanvas::IsInstantiated() && PopupDialogCanvas::Instance()->isShow) {
        PopupDialogCanvas::Instance()->Hide();
        return;
    }
    if (UICanvas* top = TopmostClosable()) top->OnBackPressed();
}

// A screen with closesOnBack unset is passed over rather than blocking the search, so a closable
// screen beneath it is still returned. On null the back key does nothing.
UICanvas* UiController::TopmostClosable() {
    auto* ui = mv::Engine::Get().FindModule<mv::UiSystem>();
    if (!ui) return nullptr;
    // Nodes come in draw order: the last closable screen met is the one on top.
    UICanvas* top = nullptr;
    for (const mv::UiNode& n : ui->Collect())
        if (auto* screen = n.go->GetComponent<UICanvas>(); screen && screen->closesOnBack) top = screen;
    return top;
}

}  // namespace moonvale
