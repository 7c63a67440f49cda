/*
 * Rewrites the player's progress so that a chosen level becomes the current one. The driver
 * command parses its argument and calls Apply at once, so outside the lobby it fails with a
 * reason. ApplyInLobby only stores the number in the PendingJump module, which tests InLobby at
 * each frame start and then makes the same call. Both routes therefore share one set of checks and
 * one save.
 */
#include "content/LevelJump.h"

#include <vector>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"

namespace moonvale {
namespace {

// The controller's state must be empty as well as no level loading. A missing controller counts as
// having no state.
bool InLobby() {
    GameManager* gm = GameManager::Instance;
    return gm && IGameLevelManager::Instance && IPlayerProgressManager::Instance &&
           mv::SceneManager::LoadedBuildIndices() == std::vector<int>{1} && !gm->IsLevelLoading() &&
           !(gm->GameStateController() && gm->GameStateController()->CurrentState());
}

// Waits for the lobby, then applies the level once.
class PendingJump : public mv::EngineModule {
public:
    int level = 0;
    void OnFrameStart() override {
        if (level <= 0 || !InLobby()) return;
        std::string why;
        // The result is ignored and the level cleared either way, so an unknown level is tried
        // once and not on every frame.
        LevelJump::Apply(level, why);
        level = 0;
    }
};

bool CmdLevel(mv::CommandContext& c) {
    int level = 0;
    if (c.args.size() != 2 || !mv::AutomationDriver::ParseInt(c.args[1], level)) {
        c.error = "usage: level N";
        return false;
    }
    return LevelJump::Apply(level, c.error);
}
}  // namespace

bool LevelJump::Apply(int level, std::string& why) {
    if (!InLobby()) {
        why = "level: only in the lobby";
        return false;
    }
    Level* record = nullptr;
    if (level < 1 || !IGameLevelManager::Instance->TryGetLevelData(level, record)) {
        why = "level: no level " + std::to_string(level);
        return false;
    }
    PlayerProfile& profile = IPlayerProgressManager::Instance->CurrentProfile();
    // Later levels are forgotten, so N is the current level also when going back.
    auto& list = profile.levelInventory();
    // With level 3, entries above 3 go, then 1 and 2 are completed and 3 is unlocked.
    std::erase_if(list, [level](const LevelPlayerProfile& e) { return e.idLevel > level; });
    for (int id = 1; id < level; ++id) {
        profile.UnlockLevel(id);
        profile.CompleteLevel(id);
    }
    profile.UnlockLevel(level);
    LevelPlayerProfile* current = nullptr;
    // An entry for N itself survives the erase and may hold another state, so it is set back
    // explicitly.
    if (profile.TryGetLevelByID(level, current)) current->state = LevelState::Unlock;
    profile.Touch();
    IPlayerProgressManager::Instance->Save();
    return true;
}

void LevelJump::ApplyInLobby(int level) { mv::Engine::Get().Module<PendingJump>().level = level; }

void LevelJump::Register() { mv::AutomationDriver::RegisterCommand("level", CmdLevel); }

}  // namespace moonvale
