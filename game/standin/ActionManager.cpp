#include "game/standin/ActionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/audio/SoundManager.h"
#include "game/standin/StandInButton.h"
#include "game/ui/UiController.h"

namespace moonvale {

ActionManager* ActionManager::manager = nullptr;

void ActionManager::Awake() {
    manager = this;
    countdown = true;
    mv::GameObject* win = mv::GameObject::Create("Win");
    win->transform().SetParent(&transform(), false);
    MakeStandInButton(&win->transform(), "WinClose", [this] { ClickClose(); });
    mv::GameObject* lose = mv::GameObject::Create("Lose");
    lose->transform().SetParent(&transform(), false);
    MakeStandInButton(&lose->transform(), "LoseClose", [this] { ClickClose(); });
    lose->SetActive(false);
    GameManager::Instance->ResultAction = true;
    // A play of a redrawn level starts here: its culprit is drawn before any
    // clue names it, and the line-up (a revive too) keeps it.
    Level* level = nullptr;
    if (auto* cat = IGameLevelManager::Instance;
        cat && cat->currentLevel() >= Level::kRedrawnFrom && cat->TryGetLevelData(cat->currentLevel(), level))
        level->RedrawCulprit();
    // The role action closes the loading overlay that Play opened.
    if (auto* ui = GameManager::Instance->UiController()) ui->OpenLoading(false);
}

void ActionManager::OnDestroy() {
    if (manager == this) manager = nullptr;
}

void ActionManager::ClickClose() {
    GameManager::Instance->LoadLevel();
    // Always build index 2, whatever ActionSceneIndex says.
    mv::SceneManager::UnloadSceneAsync(2);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace moonvale
