/*
 * Drives the lose screen, which the player leaves by retrying or by watching a video to revive.
 * Show rearms the screen and delays the retry button behind a fade. Both ways out set leaving_, so
 * the first one taken blocks the other; each closes the screen, calls Revive, starts a load and
 * raises the loading overlay.
 */
#include "game/economy/UiLose.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenCalls.h"
#include "game/services/MevaltAdManager.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"

namespace moonvale {
namespace {
void ButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}
}  // namespace

void UiLose::Awake() {
    if (btnRetry) btnRetry->onClick.AddListener([this] { OnClickBtnRetry(); });
    if (btnSkipLevel) btnSkipLevel->onClick.AddListener([this] { OnClickBtnRevive(); });
}


void UiLose::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    // The end-game state has just played the lose sound: playing it again here
    // (or when the screen closes for a retry) would double it.
    if (!_isShown) return;
    leaving_ = false;
    OpenLoadingOverlay(false);
    if (btnRetry) btnRetry->SetInteractable(false);
    if (txtRetry) {
        mv::Text* t = txtRetry.get();
        t->color = {1.f, 1.f, 1.f, 0.f};
        // A fade left from an earlier showing is stopped so that it cannot compete with the new
        // one.
        retryFade_.Kill();
        retryFade_ = mv::Tweens::Fade(t, [t] { return t->color; }, [t](glm::vec4 c) { t->color = c; }, 0.8f, kRetryFade)
                         .SetDelay(kRetryDelay)
                         .OnComplete([this] {
                             // Retry becomes usable only when the fade ends, kRetryDelay plus
                             // kRetryFade after the screen opens.
                             if (btnRetry) btnRetry->SetInteractable(true);
                         });
    }
    if (btnSkipLevel) btnSkipLevel->gameObject()->SetActive(true);
    if (imgSkipLevelBg) imgSkipLevelBg->fillAmount = 0.f;
}

void UiLose::OnClickBtnRetry() {
    if (leaving_) return;
    leaving_ = true;
    OnBackPressed();
    MevaltAdManager::ShowInterstitial("inter_end_game_lose");
    ButtonSound();
    if (GameManager* gm = GameManager::Instance) {
        gm->Revive();
        gm->LoadActiveScene();
    }
    OpenLoadingOverlay(true);
}

// Asking for the video does not set leaving_, so Retry still works if no reward comes.
void UiLose::OnClickBtnRevive() {
    if (leaving_) return;
    MevaltAdManager::ShowAdsReward(ForOwner(this, &UiLose::OnReward), "video_reward_revive", true);
    ButtonSound();
}

void UiLose::OnReward() {
    // A reward that arrives after Retry was taken or the screen was closed must not start a second
    // load.
    if (leaving_ || !IsShow()) return;
    leaving_ = true;
    StartCoroutine(ReviveLater());
}

// During the short wait leaving_ is already set, so taps on either button do nothing.
mv::Routine UiLose::ReviveLater() {
    co_await mv::Wait(0.2f);
    OnBackPressed();
    if (GameManager* gm = GameManager::Instance) {
        gm->Revive();
        gm->LoadLevel();
    }
    OpenLoadingOverlay(true);
}

}  // namespace moonvale
