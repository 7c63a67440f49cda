/*
 * Forwards calls from screens to the game manager, testing each link on the way, so a call made
 * while one is missing does nothing.
 */
#include "game/core/ScreenCalls.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/ui/UiController.h"

namespace moonvale {

void OpenLoadingOverlay(bool show) {
    if (GameManager::Instance && GameManager::Instance->UiController())
        GameManager::Instance->UiController()->OpenLoading(show);
}

void HoldDisplayedModel(mv::Transform* slot) {
    if (slot && GameManager::Instance && GameManager::Instance->Model)
        GameManager::Instance->Model->transform().SetParent(slot, false);
}

}  // namespace moonvale
