/*
 * Turns script commands into calls on the AutoPlayer shared per driver, so choices set by one
 * command, and a try left half-played, carry into the next.
 */
#include "content/autoplay/AutoplayCommands.h"

#include "content/autoplay/AutoPlayer.h"
#include "engine/automation/AutomationDriver.h"

namespace moonvale {
namespace {

// Always returns false, so a handler can end with "succeeded || Failed(...)" and report the
// player's own reason.
bool Failed(mv::CommandContext& c, const AutoPlayer& p) {
    c.error = p.failure.empty() ? "autoplay failed" : p.failure;
    return false;
}

bool CmdAutoplay(mv::CommandContext& c) {
    int n = 0;
    // args[0] is the command's own word. N of 0 passes: nothing is played and only the summary
    // line is printed.
    if (c.args.size() != 2 || !mv::AutomationDriver::ParseInt(c.args[1], n) || n < 0) {
        c.error = "usage: autoplay N";
        return false;
    }
    AutoPlayer& p = AutoPlayer::ForDriver(c.driver);
    return p.Play(n) == AutoPlayer::kOk || Failed(c, p);
}

bool CmdChoose(mv::CommandContext& c) {
    std::vector<std::string> words(c.args.begin() + 1, c.args.end());
    // One bad word rejects the whole set, leaving earlier choices as they were.
    if (AutoPlayer::ForDriver(c.driver).SetChoices(words)) return true;
    c.error = "usage: autoplay-choose accuse=culprit|innocent|any action=win|lose|any answers=right|wrong|any "
              "video=yes|no|any";
    return false;
}

bool CmdPlayTo(mv::CommandContext& c) {
    // Game time at 60 frames a second: 900 allows 54000 frames.
    float seconds = 900.f;
    if (c.args.size() < 2 || c.args.size() > 3 ||
        (c.args.size() == 3 && (!mv::AutomationDriver::ParseFloat(c.args[2], seconds) || seconds < 0))) {
        c.error = "usage: autoplay-to NAME [SECONDS]";
        return false;
    }
    AutoPlayer& p = AutoPlayer::ForDriver(c.driver);
    return p.PlayTo(c.args[1], seconds) == AutoPlayer::kOk || Failed(c, p);
}

}  // namespace

void RegisterAutoplayCommands() {
    mv::AutomationDriver::RegisterCommand("autoplay", CmdAutoplay);
    mv::AutomationDriver::RegisterCommand("autoplay-choose", CmdChoose);
    mv::AutomationDriver::RegisterCommand("autoplay-to", CmdPlayTo);
}

}  // namespace moonvale
