#pragma once
// Stand-in interrogation round until the verdicts are built: Finish counts
// both answers right and wins the level.
#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class RoundAskUI : public UICanvas {
public:
    mv::Ref<mv::Button> btnFinish;

    void Awake() override;
    void Show(bool _isShown, bool isHideMain) override;
    void OnClickFinish();
};

}  // namespace moonvale
