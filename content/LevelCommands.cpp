#include "content/LevelCommands.h"

#include "engine/automation/AutomationDriver.h"
#include "game/core/GameManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace moonvale {
namespace {

// level N: waits for the player profile (the game may still be booting), then
// completes every level below N and makes N current (forgetting later ones);
// the catalogue follows the profile.
bool CmdLevel(mv::CommandContext& c) {
    int level = 0;
    if (c.args.size() != 2 || !mv::AutomationDriver::ParseInt(c.args[1], level) || level < 1) {
        c.error = "usage: level N (N >= 1)";
        return false;
    }
    if (!c.driver.RunUntil([] { return IPlayerProgressManager::Instance != nullptr; }, 10.f)) {
        c.error = "level: the player profile did not load";
        return false;
    }
    IPlayerProgressManager* progress = IPlayerProgressManager::Instance;
    PlayerProfile& profile = progress->CurrentProfile();
    // Levels past N are forgotten, so N is the current level also when going back.
    std::erase_if(profile.levelInventory(), [level](const LevelPlayerProfile& e) { return e.idLevel > level; });
    for (int id = 1; id < level; ++id) {
        profile.UnlockLevel(id);
        profile.CompleteLevel(id);
    }
    profile.UnlockLevel(level);
    LevelPlayerProfile* current = nullptr;
    if (profile.TryGetLevelByID(level, current)) current->state = LevelState::Unlock;
    profile.Touch();
    progress->Save();
    c.driver.RunFrames(1);  // the catalogue picks the new current level up on its next frame
    // The lobby's captions name the new level now, not when the lobby next opens.
    if (GameManager* gm = GameManager::Instance)
        if (UiController* ui = gm->UiController(); ui && ui->UiMainLobby) ui->UiMainLobby->RefreshLevelTexts();
    return true;
}

}  // namespace

void RegisterLevelCommands() {
    mv::AutomationDriver::RegisterCommand("level", CmdLevel);
}

}  // namespace moonvale
