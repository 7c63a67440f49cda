/*
 * Logs entering the lobby, then lets the base notify Entered subscribers.
 */
#include "game/core/LobbyAction.h"

#include "engine/core/Debug.h"

namespace moonvale {

void LobbyAction::OnEnter() {
    mv::Debug::Log("OnEnter Lobby");
    MevaltFSMAction::OnEnter();
}

}  // namespace moonvale
