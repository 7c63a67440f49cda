#pragma once
namespace moonvale {
// Adds "services" to the driver's dump: reachability, remote configuration, notifications.
void RegisterServicesDump();
}
