#include "game/standin/UiController.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/investigation/RoundAskUI.h"
#include "game/investigation/X_Ray.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/shop/ShopCharacter.h"
#include "game/standin/UITutorial.h"

namespace moonvale {

void UiController::Awake() {
    mv::GameObject* tut = mv::GameObject::Create("UITutorial");
    tut->transform().SetParent(&transform(), false);
    uiTutorial = tut->AddComponent<UITutorial>();
    loading = mv::GameObject::Create("Loading");
    loading->transform().SetParent(&transform(), false);
    loading->SetActive(false);
}

void UiController::OpenLoading(bool show) {
    if (loading) loading->SetActive(show);
}

void UiController::OpenRoundAsk() {
    if (roundAsk) roundAsk->Show(true, true);
}

void UiController::OpenX_Ray() {
    if (xRay) xRay->Show(true, true);
}

void UiController::OpenUiLose() {
    if (uiLose) uiLose->Show(true, true);
}

void UiController::Init() {
    if (ShopCharacter && GameManager::Instance)
        ShopCharacter->Configure(PlayerDataManager::Instance, &GameManager::Instance->DataTextureSkin);
}

void UiController::OpenShopCharacter() {
    if (ShopCharacter) ShopCharacter->Show(true, true);
}

void UiController::OpenUiWin() {
    if (!uiWin) return;
    uiWin->Show(true, true);
    Level* level = nullptr;
    const bool found = IGameLevelManager::Instance &&
                       IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level);
    uiWin->Init(found ? level->MoneyBonus : 0);
}

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    if (!popupReward || popupReward->Shown()) return;
    popupReward->Show(true, true);
    popupReward->Init(reward, type);
}

}  // namespace moonvale
