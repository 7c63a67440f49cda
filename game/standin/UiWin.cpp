/*
 * Shows the level's bonus and pays it when collected. Init stores the amount through CalculateGold
 * and enables the button; a press pays Gold, and a short routine then closes the screen and raises
 * the level.
 */
#include "game/standin/UiWin.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/Profile.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"

namespace moonvale {

void UiWin::Awake() {
    if (btnCollectGold) btnCollectGold->onClick.AddListener([this] { OnClickBtnNoThank(); });
}

void UiWin::Init(int gold) {
    if (auto* ui = GameManager::Instance->UiController()) ui->OpenLoading(false);
    CalculateGold(gold);
    if (txtCoin) txtCoin->SetText("COLLECT " + std::to_string(gold));
    if (btnCollectGold) btnCollectGold->SetInteractable(true);
}

void UiWin::OnClickBtnNoThank() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    // Switched off before paying, so a second press doesn't pay the bonus again; Init switches it
    // back on.
    if (btnCollectGold) btnCollectGold->SetInteractable(false);
    GameManager* gm = GameManager::Instance;
    gm->Profile()->AddGold(Gold, "end_game");
    StartCoroutine(GoToLobby());
    gm->GameStateController()->ChangeState(GameState::IN_GAME);
    if (gm->UiController()) gm->UiController()->OpenLoading(true);
}

mv::Routine UiWin::GoToLobby() {
    // The wait lets the click handler change the state and request the loading overlay before the
    // level goes up.
    co_await mv::Wait(0.1f);
    OnBackPressed();
    GameManager::Instance->IncreaseLevel();
}

}  // namespace moonvale
