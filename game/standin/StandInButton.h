#pragma once
// A clickable control until the UI toolkit's Button is in: the driver's "tap NAME"
// calls its handler when its object is active.
#include <functional>

#include "engine/core/Component.h"

namespace moonvale {

class StandInButton : public mv::Component {
public:
    std::function<void()> onClick;
    bool interactable = true;
    void Click() {
        if (interactable && onClick && gameObject()->activeInHierarchy()) onClick();
    }
};

// Creates a child object named name with a button calling onClick.
// Makes the driver's "tap NAME" click stand-in buttons (it replaces the UI
// toolkit's tap while the placeholder scenes have no real buttons).
void RegisterStandInTap();

mv::GameObject* MakeStandInButton(mv::Transform* parent, const std::string& name, std::function<void()> onClick);

}  // namespace moonvale
