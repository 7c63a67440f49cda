#pragma once
// The consent popup: offered once, at the first lobby of the first launch. The
// answer is kept in the preference store ("agreeGDPR": 1 agreed, 2 refused;
// "showGDPR": 1 once offered) and handed to the ad network at once.
#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class PopupGDPR : public UICanvas {
public:
    mv::Ref<mv::Button> btnAgree, btnNoAgree;

    void Awake() override;
    // True when the popup was offered before; else offers it now and returns false.
    bool IsChecked();
    void OnClickAgree();
    void OnClikNoAgree();

private:
    void Answer(int value);
};

}  // namespace moonvale
