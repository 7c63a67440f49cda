#pragma once
// Stand-in settings screen until the settings popup is built: while shown the
// game is paused (time scale 0, the role action's countdown stopped).
#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class UISetting : public UICanvas {
public:
    mv::Ref<mv::Button> btnClose;

    UISetting() { closesOnBack = true; }
    void Awake() override;
    // Pauses or resumes without the base's bookkeeping: IsShow stays as it was.
    void Show(bool _isShown, bool isHideMain) override;
};

}  // namespace moonvale
