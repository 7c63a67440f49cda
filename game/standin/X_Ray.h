#pragma once
// Stand-in X-ray search until the verdicts are built: Finish judges the
// accusation at once (won exactly when the accused is the culprit).
#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class X_Ray : public UICanvas {
public:
    mv::Ref<mv::Button> btnFinish;

    void Awake() override;
    void Show(bool _isShown, bool isHideMain) override;
    void OnClickFinish();
};

}  // namespace moonvale
