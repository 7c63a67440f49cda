/*
 * Shows one message at a time on an instance kept across scene loads. Show replaces the text and
 * turns the object on; Hide, which the close button also runs, turns it off with the button sound.
 */
#include "game/ui/PopupDialogCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"

namespace moonvale {

void PopupDialogCanvas::OnAwake() {
    // Returns before this object can register itself as the instance or be kept across scenes.
    if (isDestroy) return;
    SetInstance(this);
    mv::SceneManager::DontDestroyOnLoad(gameObject());
    // Hidden without the button sound: nobody pressed anything yet.
    if (!isShow) gameObject()->SetActive(false);
    if (btnClose) btnClose->onClick.AddListener([this] { Hide(); });
}

void PopupDialogCanvas::Show(const std::string& txt) {
    isShow = true;
    if (text) text->SetText(txt);
    gameObject()->SetActive(true);
}

void PopupDialogCanvas::Hide() {
    if (destroyed() || gameObject()->destroyed()) return;
    gameObject()->SetActive(false);
    isShow = false;
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace moonvale
