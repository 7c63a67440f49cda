#pragma once
// Stand-in lose screen until the end-of-level screens are built: Retry plays
// the level again from its role action.
#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class UiLose : public UICanvas {
public:
    mv::Ref<mv::Button> btnRetry;

    void Awake() override;
    void OnClickBtnRetry();
};

}  // namespace moonvale
