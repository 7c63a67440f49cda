/*
 * Wires the retry button to a replay: the screen hides, the game manager's Revive runs before the
 * active scene is reloaded, and the loading overlay is requested last.
 */
#include "game/standin/UiLose.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"

namespace moonvale {

void UiLose::Awake() {
    if (btnRetry) btnRetry->onClick.AddListener([this] { OnClickBtnRetry(); });
}

void UiLose::OnClickBtnRetry() {
    Show(false, true);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    GameManager* gm = GameManager::Instance;
    gm->Revive();
    gm->LoadActiveScene();
    if (gm->UiController()) gm->UiController()->OpenLoading(true);
}

}  // namespace moonvale
