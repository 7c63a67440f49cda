#pragma once
// The settings screen: music, sound and vibration switches, a link to the store
// page and a way home. While shown it holds a pause of its own (time stops, the
// role action's countdown with it); hiding it lets go of that pause only, so a
// connectivity pause or a countdown that was not running stays as it was.
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class UISetting : public UICanvas {
public:
    mv::Ref<mv::Button> btnMusic, btnSound, btnVibra, btnRateUs, btnHome, btnClose;
    mv::Ref<mv::Text> txtMusic, txtSound, txtVibra;
    mv::Ref<mv::Image> imageMusic, imageSound, imageVibra;
    glm::vec4 colorON{1.f, 1.f, 1.f, 1.f};
    glm::vec4 colorOff{1.f, 1.f, 1.f, 100.f / 255.f};

    UISetting() { closesOnBack = true; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Pauses or resumes without the base's bookkeeping: IsShow stays as it was.
    void Show(bool _isShown, bool isHideMain) override;
    void Open();
    void Close();
    void RestoreSettings();
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibra();
    void Rate();
    void Home();

    struct Switch;

private:
    void Toggle(const Switch& s, mv::Text* text, mv::Image* image);
    void Paint(mv::Text* text, mv::Image* image, const char* name, bool on);
};

}  // namespace moonvale
