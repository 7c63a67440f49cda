/*
 * Adds the "ads" driver command, which checks all its words before writing the ad manager's fill
 * value, so a bad command sets only the error text.
 */
#include "content/ui/ScreensAutomation.h"

#include <string>

#include "engine/automation/AutomationDriver.h"
#include "game/standin/ServiceCalls.h"

namespace moonvale {
namespace {

// ads fill [rewarded] F
bool CmdAds(mv::CommandContext& c) {
    const auto& a = c.args;
    const bool kindGiven = a.size() == 4;
    float fill = 0.f;
    // The size test comes first so that a[1] and a[2] exist when read.
    if ((a.size() != 3 && !kindGiven) || a[1] != "fill" || (kindGiven && a[2] != "rewarded") ||
        !mv::AutomationDriver::ParseFloat(a.back(), fill) || fill < 0.f || fill > 1.f) {
        c.error = "usage: ads fill [rewarded] F (F from 0 to 1)";
        return false;
    }
    MevaltAdManager::fill() = fill;
    return true;
}

}  // namespace

void RegisterScreensCommands() { mv::AutomationDriver::RegisterCommand("ads", CmdAds); }

}  // namespace moonvale
