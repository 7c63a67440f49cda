/*
 * State action that settles a finished level on entry and hides the win effect on exit.
 */
#pragma once
#include "game/core/MevaltFSMAction.h"

namespace moonvale {

class EndgameAction : public MevaltFSMAction {
public:
    using MevaltFSMAction::MevaltFSMAction;
    void OnEnter() override;
    void OnExit() override;

private:
    void ProcessWinLose();
};

}  // namespace moonvale
