/*
 * Offers one button that ends the level as won through LobbyManager::Endgame and hides the screen.
 */
#include "game/standin/RoundAskUI.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/ui/UiController.h"

namespace moonvale {

namespace {
void Loading(bool on) {
    // Does nothing until both the game manager and its UI controller exist.
    if (GameManager::Instance && GameManager::Instance->UiController()) GameManager::Instance->UiController()->OpenLoading(on);
}
}  // namespace

void RoundAskUI::Awake() {
    if (btnFinish) btnFinish->onClick.AddListener([this] { OnClickFinish(); });
    Loading(false);
}

void RoundAskUI::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    // Runs on hiding as well as on showing.
    Loading(false);
}

void RoundAskUI::OnClickFinish() {
    LobbyManager::Endgame(LevelResult::Win);
    Loading(true);
    Show(false, true);
}

}  // namespace moonvale
