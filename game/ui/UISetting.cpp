/*
 * Turns button clicks into stored settings and shows their state as label and tint. Toggle is the
 * shared path for the three switches: it reads the store, paints the opposite value, saves it and
 * passes it to the sound manager where the switch has something to apply. Switch holds these steps
 * as member pointers, so the three differ in data alone. Showing and hiding also take and give
 * back a pause keyed to this object.
 */
#include "game/ui/UISetting.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePause.h"
#include "game/progress/PlayerDataManager.h"
#include "game/services/InAppReview.h"

namespace moonvale {
namespace {

void ButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// A button that is not set is skipped, so a layout may leave some out.
void Bind(const mv::Ref<mv::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

PlayerDataManager* Store() { return PlayerDataManager::Instance; }

}  // namespace

void UISetting::Awake() {
    Bind(btnMusic, [this] { ToggleMusic(); });
    Bind(btnSound, [this] { ToggleSound(); });
    Bind(btnVibra, [this] { ToggleVibra(); });
    Bind(btnRateUs, [this] { Rate(); });
    Bind(btnHome, [this] { Home(); });
    Bind(btnClose, [this] { Close(); });
}

// Repaints on each activation, since the settings may have changed while the screen was inactive.
void UISetting::OnEnable() { RestoreSettings(); }

// However the screen goes away (Close, the back key, Home), its own pause ends with it.
void UISetting::OnDisable() { GamePause::Release(this); }

void UISetting::Show(bool _isShown, bool) {
    gameObject()->SetActive(_isShown);
    if (_isShown) {
        if (isAutoSetSortingLayer) transform().SetAsLastSibling();
        // The pause is held under this object's address, so the Release calls here and in
        // OnDisable must pass the same pointer.
        GamePause::Hold(this);
    } else {
        GamePause::Release(this);
    }
}

// Another way in than Show: it also pauses through GameManager, and Close is its counterpart that
// resumes. It does not move the screen to the top of its siblings.
void UISetting::Open() {
    gameObject()->SetActive(true);
    if (GameManager::Instance) GameManager::Instance->Pause();
    ButtonSound();
}

void UISetting::Close() {
    gameObject()->SetActive(false);
    if (GameManager::Instance) GameManager::Instance->Resume();
    ButtonSound();
}

// Text and image are optional and share one tint. With the name "MUSIC" and on false, the label
// reads "MUSIC OFF" and both take colorOff, whose alpha is 100/255, about 0.39.
void UISetting::Paint(mv::Text* text, mv::Image* image, const char* name, bool on) {
    const glm::vec4 tint = on ? colorON : colorOff;
    if (text) {
        text->SetText(std::string(name) + (on ? " ON" : " OFF"));
        text->color = tint;
    }
    if (image) image->color = tint;
}

// One switch: its label, where its setting is stored and what applies it (vibration
// needs nothing applied: the vibration controller reads the store before each vibration).
struct UISetting::Switch {
    const char* name;
    bool (PlayerDataManager::*get)() const;
    void (PlayerDataManager::*set)(bool);
    // May be null; Toggle tests it before the call.
    void (SoundManager::*apply)(bool);
};

namespace {
const UISetting::Switch kMusic{"MUSIC", &PlayerDataManager::GetMusicSetting, &PlayerDataManager::SetMusicSetting,
                               &SoundManager::SettingMusic};
const UISetting::Switch kSound{"SOUND", &PlayerDataManager::GetSoundSetting, &PlayerDataManager::SetSoundSetting,
                               &SoundManager::SettingFxSound};
const UISetting::Switch kVibra{"VIBRA", &PlayerDataManager::GetVibraSetting, &PlayerDataManager::SetVibraSetting,
                               nullptr};
}  // namespace

void UISetting::RestoreSettings() {
    PlayerDataManager* store = Store();
    // Without a store the labels and tints keep what they had.
    if (!store) return;
    Paint(txtMusic.get(), imageMusic.get(), kMusic.name, (store->*kMusic.get)());
    Paint(txtSound.get(), imageSound.get(), kSound.name, (store->*kSound.get)());
    Paint(txtVibra.get(), imageVibra.get(), kVibra.name, (store->*kVibra.get)());
}

void UISetting::Toggle(const Switch& s, mv::Text* text, mv::Image* image) {
    PlayerDataManager* store = Store();
    if (!store) return;
    // The new value comes from the store and not from the label, so the two cannot drift apart: a
    // stored true gives on = false, which is painted, saved and then applied.
    const bool on = !(store->*s.get)();
    Paint(text, image, s.name, on);
    (store->*s.set)(on);
    if (s.apply)
        if (auto* sound = SoundManager::Instance()) (sound->*s.apply)(on);
}

void UISetting::ToggleMusic() { Toggle(kMusic, txtMusic.get(), imageMusic.get()); }
void UISetting::ToggleSound() { Toggle(kSound, txtSound.get(), imageSound.get()); }
void UISetting::ToggleVibra() { Toggle(kVibra, txtVibra.get(), imageVibra.get()); }

void UISetting::Rate() {
    InAppReview::OpenStorePage();
    ButtonSound();
}

void UISetting::Home() {
    // Closing comes before the scene load, so the resume in Close has run by the time the load is
    // requested.
    Close();
    mv::SceneManager::LoadScene(0, mv::LoadSceneMode::Single);
    ButtonSound();
}

}  // namespace moonvale
