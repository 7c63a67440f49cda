#include "game/core/MevaltFSMAction.h"

namespace moonvale {

void MevaltFSMAction::OnEnter() {
    FSMAction::OnEnter();
    if (Entered.HasListeners()) Entered.Invoke();
}

void MevaltFSMAction::OnExit() {
    FSMAction::OnExit();
    if (Exited.HasListeners()) Exited.Invoke();
}

}  // namespace moonvale
