#pragma once
namespace moonvale {
// Adds "lineup" and "accusation" to the driver's dump.
void RegisterLineupDump();
}
