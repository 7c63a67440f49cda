#include "engine/platform/PlatformAutomation.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/platform/Reachability.h"

namespace mv {
namespace {

// network on|off: what the whole game reads as reachable; network os: the OS decides again.
bool CmdNetwork(CommandContext& c) {
    const std::string mode = c.args.size() == 2 ? c.args[1] : "";
    if (mode == "on") Reachability::SetOverride(true);
    else if (mode == "off") Reachability::SetOverride(false);
    else if (mode == "os") Reachability::SetOverride(std::nullopt);
    else {
        c.error = "usage: network on|off|os";
        return false;
    }
    return true;
}

}  // namespace

void RegisterPlatformCommands() { AutomationDriver::RegisterCommand("network", CmdNetwork); }

}  // namespace mv
