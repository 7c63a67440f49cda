/*
 * Runs the tutorial and the player's touches while the in-game action is active. Entering looks up
 * the tutorial and the lobby manager, and each update then works on those stored references,
 * either of which may be null.
 */
#include "game/core/InGameAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/UITutorial.h"
#include "game/ui/UiController.h"

namespace moonvale {

void InGameAction::OnEnter() {
    mv::Debug::Log("OnEnter Ingame");
    MevaltFSMAction::OnEnter();
    GameManager* gm = GetGameManager();
    uiTutorial = gm->UiController() ? gm->UiController()->uITutorial.get() : nullptr;
    lobbyManager = LobbyManager::instance.get();
    // From level 3 on this returns, but both references are already set, as OnUpdate needs them
    // there too.
    if (gm->CurrentLevel() > 2 || !uiTutorial) return;
    // The move-around tutorial of the first levels.
    bool dragging = lobbyManager && lobbyManager->IsDragging;
    if (!uiTutorial->TutorialActive() && !dragging) uiTutorial->StartTut();
    else if (dragging) uiTutorial->EndTut();
}

void InGameAction::OnUpdate() {
    if (lobbyManager) lobbyManager->TouchPlayer();
    if (!mv::Input::GetMouseButtonDown(0) || !uiTutorial) return;
    int level = GetGameManager()->CurrentLevel();
    // A press on level 3 or 4, or above 5, changes nothing.
    if (level == 5) uiTutorial->EndTut2();
    else if (level <= 2) uiTutorial->EndTut();
}

void InGameAction::OnExit() {
    mv::Debug::Log("OnExit Ingame");
    MevaltFSMAction::OnExit();
}

}  // namespace moonvale
