/*
 * Ties a level scene to the game controller and lets only the first end request of a level
 * through. Start registers the level and then resets its outcome to NotDecided, the state
 * EndGameOn has to find before it records a result and calls DelayedEndgame.
 */
#include "game/progress/LevelManager.h"

#include "engine/core/Debug.h"
#include "game/core/GameManager.h"

namespace moonvale {

LevelManager* LevelManager::Instance = nullptr;

void LevelManager::Awake() { Instance = this; }

void LevelManager::Start() {
    GameManager::Instance->RegisterLevelManager(this);
    SetUpLevelEnvironment();
}

void LevelManager::OnDestroy() {
    // A newer level may already have taken Instance, and its pointer must survive this one's
    // teardown.
    if (Instance == this) Instance = nullptr;
}

void LevelManager::SetUpLevelEnvironment() { ResetLevelState(); }

void LevelManager::ResetLevelState() { SetResult(LevelResult::NotDecided); }

void LevelManager::EndGame(LevelResult levelResult) { EndGameOn(*outcome_, levelResult); }

void LevelManager::EndGameOn(LevelOutcome& outcome, LevelResult levelResult) {
    if (outcome.result != LevelResult::NotDecided) {
        mv::Debug::LogWarning("Level has already ended with result $" + LevelResultName(outcome.result) +
                              " but another request for result $" + LevelResultName(levelResult) +
                              " is still being sent!");
        return;
    }
    // Recorded before the call, so a further request made from inside DelayedEndgame is turned
    // away above.
    outcome.result = levelResult;
    GameManager::Instance->DelayedEndgame(levelResult, 0);
}

}  // namespace moonvale
