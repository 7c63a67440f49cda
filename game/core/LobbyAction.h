/*
 * Declares the lobby action, which extends the base only on entering.
 */
#pragma once
#include "game/core/MevaltFSMAction.h"

namespace moonvale {

class LobbyAction : public MevaltFSMAction {
public:
    using MevaltFSMAction::MevaltFSMAction;
    void OnEnter() override;
};

}  // namespace moonvale
