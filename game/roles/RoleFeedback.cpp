/*
 * Forwards sounds and vibrations to the shared services, and does nothing when a service is
 * absent, so callers need no checks of their own.
 */
#include "game/roles/RoleFeedback.h"

#include "game/core/GameManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"

namespace moonvale {

void RoleFeedback::Play(GameSound sound) {
    if (auto* s = SoundManager::Instance()) s->PlayFxSound(sound);
}

void RoleFeedback::Stop(GameSound sound) {
    if (auto* s = SoundManager::Instance()) s->StopSound(sound);
}

void RoleFeedback::Button() {
    if (auto* s = SoundManager::Instance()) s->PlaySoundButton();
}

void RoleFeedback::Vibrate(long milliseconds) {
    if (!GameManager::Instance) return;
    // The cast gives null for a null or differently typed service, which skips the vibration.
    if (auto* v = dynamic_cast<VibrationController*>(GameManager::Instance->VibrationController()))
        v->Vibrate(milliseconds);
}

}  // namespace moonvale
