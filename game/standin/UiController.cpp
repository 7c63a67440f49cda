/*
 * Builds the placeholder screens of a level's end and moves the player through them. Awake creates
 * each screen hidden with its button, and the Open methods switch them on. A verdict closes the
 * search screens and reports the result; after that the win screen pays the gold and advances the
 * level, while the lose screen revives and reloads. Awake has to run before the Open methods,
 * which use the screens unchecked.
 */
#include "game/standin/UiController.h"

#include "engine/core/GameObject.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/investigation/LobbyManager.h"
#include "game/shop/ShopCharacter.h"
#include "game/standin/StandInButton.h"
#include "game/standin/UITutorial.h"

namespace moonvale {

mv::GameObject* UiController::Screen(const char* name) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(&transform(), false);
    // Starts hidden, so building all screens at once shows none of them.
    go->SetActive(false);
    return go;
}

void UiController::Awake() {
    mv::GameObject* tut = mv::GameObject::Create("UITutorial");
    tut->transform().SetParent(&transform(), false);
    uiTutorial = tut->AddComponent<UITutorial>();
    loading = Screen("Loading");
    uiWin = Screen("UiWin");
    // The button goes under the screen object, so it appears and disappears with it.
    MakeStandInButton(&uiWin->transform(), "btnCollectGold", [this] { OnClickBtnNoThank(); });
    uiLose = Screen("UiLose");
    MakeStandInButton(&uiLose->transform(), "btnRetry", [this] { OnClickBtnRetry(); });
    // Placeholder verdicts until the interrogation round and the X-ray search exist.
    roundAsk = Screen("RoundAskUI");
    MakeStandInButton(&roundAsk->transform(), "btnFinish", [this] { Verdict(false); });
    xRay = Screen("X_Ray");
    MakeStandInButton(&xRay->transform(), "btnFinish", [this] { Verdict(true); });
}

void UiController::Init() {
    // The shop takes its textures from the game manager, so without one it stays unconfigured.
    if (ShopCharacter && GameManager::Instance)
        ShopCharacter->Configure(PlayerDataManager::Instance, &GameManager::Instance->DataTextureSkin);
}

void UiController::OpenShopCharacter() {
    if (ShopCharacter) ShopCharacter->Show(true, true);
}

void UiController::OpenLoading(bool show) { loading->SetActive(show); }
void UiController::OpenRoundAsk() { roundAsk->SetActive(true); }
void UiController::OpenX_Ray() { xRay->SetActive(true); }
void UiController::OpenUiLose() { uiLose->SetActive(true); }

void UiController::OpenUiWin() {
    Level* level = nullptr;
    // The bonus is fixed when the screen opens, while the finished level is still the current one;
    // a level without a record pays 0.
    winGold = IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level)
                  ? level->MoneyBonus
                  : 0;
    uiWin->SetActive(true);
}

void UiController::Verdict(bool xRaySearch) {
    // Hides both screens, so it doesn't matter which of them gave the verdict.
    roundAsk->SetActive(false);
    xRay->SetActive(false);
    // The X-ray search is won exactly when the accused is the culprit; the
    // placeholder interrogation counts both answers right.
    bool win = !xRaySearch || LobbyManager::accusation.pick == Pick::Right;
    LobbyManager::Endgame(win ? LevelResult::Win : LevelResult::Lose);
}

void UiController::OnClickBtnNoThank() {
    // Pays before GoToLobby raises the level.
    GameManager::Instance->Profile()->AddGold(winGold, "end_game");
    GameManager::Instance->GameStateController()->ChangeState(GameState::IN_GAME);
    // The routine is started on this controller, not on the win screen that it switches off.
    StartCoroutine(GoToLobby());
}

mv::Routine UiController::GoToLobby() {
    co_await mv::Wait(0.1f);
    uiWin->SetActive(false);
    GameManager::Instance->IncreaseLevel();
}

void UiController::OnClickBtnRetry() {
    uiLose->SetActive(false);
    // Revive comes before the reload, so the scene loads with the revived state already set.
    GameManager::Instance->Revive();
    GameManager::Instance->LoadActiveScene();
    OpenLoading(true);
}

}  // namespace moonvale
