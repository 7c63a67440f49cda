/*
 * Holds the reward and dialog kind given to Init; its optional close button plays the click sound,
 * then takes the same path as the back key.
 */
#include "game/standin/PopupRewardEndGame.h"

#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"

namespace moonvale {

void PopupRewardEndGame::Awake() {
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickBtnClose(); });
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward dialog) {
    _reward = reward;
    type = dialog;
}

void PopupRewardEndGame::OnClickBtnClose() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    OnBackPressed();
}

}  // namespace moonvale
