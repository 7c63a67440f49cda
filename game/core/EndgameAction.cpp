#include "game/core/EndgameAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabStorage.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IGameplayManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/audio/SoundManager.h"
#include "game/services/Analytics.h"
#include "game/ui/UiController.h"

namespace moonvale {

void EndgameAction::OnEnter() {
    MevaltFSMAction::OnEnter();
    ProcessWinLose();
    // A level can end undecided (a verdict scene closed early): it has no result sound.
    const LevelResult result = GetGameManager()->CurrentResult();
    // PlayFxSound throws for NotDecided, so the return has to come before the call.
    if (result == LevelResult::NotDecided) return;
    if (auto* sound = SoundManager::Instance()) sound->PlayFxSound(result);
}

void EndgameAction::ProcessWinLose() {
    GameManager* gm = GetGameManager();
    int level = gm->CurrentLevel();
    mv::Debug::Log("CurrentLevel_" + std::to_string(level));
    LevelResult result = gm->CurrentResult();
    auto* progress = IPlayerProgressManager::Instance;
    if (result == LevelResult::Lose && progress) {
        Analytics::LogEndGameLose(level);
        if (gm->UiController()) gm->UiController()->OpenUiLose();
        progress->CurrentProfile().LoseGame(level);
        progress->Save();
    } else if (result == LevelResult::Win && progress) {
        Analytics::LogEndGameWin(level);
        // The level's completion and the win screen's pending bonus and reward bar land in
        // one write: a relaunch either replays nothing of this win or pays it once.
        mv::PlayerPrefs::Together([&] {
            if (gm->UiController()) gm->UiController()->OpenUiWin();
            Level* next = nullptr;
            if (IGameLevelManager::Instance && IGameLevelManager::Instance->TryGetNextLevel(level, next))
                progress->CurrentProfile().UnlockLevel(next->ID);
            progress->CurrentProfile().CompleteLevel(level);
            progress->Save();
        });
    }
    if (IGameplayManager::Main) IGameplayManager::Main->CloseSession();
}

void EndgameAction::OnExit() {
    MevaltFSMAction::OnExit();
    if (PrefabStorage* storage = PrefabStorage::Instance(); storage && storage->fxWinPrefab)
        storage->fxWinPrefab->SetActive(false);
}

}  // namespace moonvale
