#pragma once
// Stand-in role-action controller: shows its result panel at once ("Win" with
// WinClose); closing it hands over to the level scene.
#include "engine/core/Component.h"

namespace moonvale {

class ActionManager : public mv::Component {
public:
    static ActionManager* manager;
    bool countdown = false;

    void Awake() override;
    void OnDestroy() override;
    void ClickClose();
};

}  // namespace moonvale
