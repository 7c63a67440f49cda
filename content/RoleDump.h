#pragma once
namespace moonvale {
// Adds the "action" member (the role-action scene's state, null without it) and
// "roleOutcome" (what the action left for the interrogation) to the driver's dump.
void RegisterRoleDump();
}
