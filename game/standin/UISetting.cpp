/*
 * Ties the pause to the screen's visibility: Show switches the object, the time scale and the role
 * action's countdown together.
 */
#include "game/standin/UISetting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/roles/ActionManager.h"
#include "game/audio/SoundManager.h"

namespace moonvale {

void UISetting::Awake() {
    if (btnClose) btnClose->onClick.AddListener([this] {
            if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
            OnBackPressed();
        });
}

void UISetting::Show(bool _isShown, bool) {
    gameObject()->SetActive(_isShown);
    // Hiding sets the scale to 1, whatever it was before the screen opened.
    mv::Time::SetTimeScale(_isShown ? 0.f : 1.f);
    // There may be no role action running.
    if (ActionManager::manager) ActionManager::manager->countdown = !_isShown;
}

}  // namespace moonvale
