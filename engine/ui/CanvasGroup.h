#pragma once
// Fades and gates a subtree: alpha multiplies down the tree; interactable
// false disables the buttons below; blocksRaycasts false lets taps through.
#include "engine/core/Component.h"

namespace mv {

class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace mv
