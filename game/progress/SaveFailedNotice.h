#pragma once
// Tells the player, once a run, that the preference store refused a save (the
// file is read-only, or another program holds it): the message popup with the
// reason. The game keeps playing; the store keeps the changes and retries them.
#include <string>

namespace moonvale {

std::string SaveFailedMessage(const std::string& reason);
void ShowSaveFailuresToThePlayer();

}  // namespace moonvale
