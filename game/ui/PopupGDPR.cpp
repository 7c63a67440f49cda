/*
 * Offers the consent question once and passes the answer on. IsChecked records the offer in the
 * preferences, and both buttons end in Answer, which closes the popup.
 */
#include "game/ui/PopupGDPR.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/services/AdConsent.h"

namespace moonvale {

void PopupGDPR::Awake() {
    if (btnAgree) btnAgree->onClick.AddListener([this] { OnClickAgree(); });
    if (btnNoAgree) btnNoAgree->onClick.AddListener([this] { OnClikNoAgree(); });
}

bool PopupGDPR::IsChecked() {
    if (mv::PlayerPrefs::GetInt("showGDPR", 0) == 1) return true;
    // Recorded before an answer exists, so a popup left unanswered still counts as offered.
    mv::PlayerPrefs::SetInt("showGDPR", 1);
    Show(true, true);
    return false;
}

void PopupGDPR::OnClickAgree() { Answer(1); }
void PopupGDPR::OnClikNoAgree() { Answer(2); }

void PopupGDPR::Answer(int value) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    AdConsent::Answer(value == 1);
    Show(false, true);
}

}  // namespace moonvale
