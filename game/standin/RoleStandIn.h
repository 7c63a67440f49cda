#pragma once
// Stand-in mini-game on a role set whose game is not built yet (Bodyguard,
// Hunter, Seer, Lycan): wins the action 1 s after the set switches on.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace moonvale {

class RoleStandIn : public mv::Component {
public:
    void OnEnable() override;

private:
    mv::Routine WinSoon();
};

}  // namespace moonvale
