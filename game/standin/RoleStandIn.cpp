/*
 * Starts a one-second wait whenever it is enabled, then ends the running role action as won.
 */
#include "game/standin/RoleStandIn.h"

#include "game/roles/ActionManager.h"

namespace moonvale {

void RoleStandIn::OnEnable() { StartCoroutine(WinSoon()); }

mv::Routine RoleStandIn::WinSoon() {
    co_await mv::Wait(1.f);
    if (ActionManager::manager) ActionManager::manager->EndAction(true);
}

}  // namespace moonvale
