/*
 * Runs the FSMAction step first, then notifies subscribers, on entering and leaving.
 */
#include "game/core/MevaltFSMAction.h"

namespace moonvale {

void MevaltFSMAction::OnEnter() {
    FSMAction::OnEnter();
    Entered.Invoke();
}

void MevaltFSMAction::OnExit() {
    FSMAction::OnExit();
    Exited.Invoke();
}

}  // namespace moonvale
