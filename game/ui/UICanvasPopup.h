#pragma once
// A popup over a full-screen background button: tapping the background (or
// the back key) closes it.
#include "engine/core/Object.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class UICanvasPopup : public UICanvas {
public:
    mv::Ref<mv::Button> btnBG;

    UICanvasPopup() { closesOnBack = true; }
    void Awake() override;
    void OnClickBG();
};

}  // namespace moonvale
