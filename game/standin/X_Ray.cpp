#include "game/standin/X_Ray.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/ui/UiController.h"

namespace moonvale {

namespace {
void Loading(bool on) {
    if (GameManager::Instance && GameManager::Instance->UiController()) GameManager::Instance->UiController()->OpenLoading(on);
}
}  // namespace

void X_Ray::Awake() {
    if (btnFinish) btnFinish->onClick.AddListener([this] { OnClickFinish(); });
}

void X_Ray::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    // Opening closes the loading overlay; closing shows it until the end screen opens.
    Loading(!_isShown);
}

void X_Ray::OnClickFinish() {
    LobbyManager::Endgame(LobbyManager::accusation.pick == Pick::Right ? LevelResult::Win : LevelResult::Lose);
    Show(false, true);
}

}  // namespace moonvale
