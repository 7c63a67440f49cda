/*
 * Waits on a start card and, on its first tap, starts the shared countdown, hides the card and
 * shows the one card layout that fits the current level.
 */
#include "game/roles/Lycan.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/roles/ActionManager.h"

namespace moonvale {

void Lycan::Start() {
    if (!CloseBtn) return;
    CloseBtn->onClick.AddListener([this] { ClickClose(); });
    CloseBtn->gameObject()->SetActive(true);
}

// The tests run upward, so the first bound that holds wins: level 20 gives 1, level 21 gives 2.
int Lycan::LayoutFor(int level) {
    if (level <= 6) return 0;
    if (level <= 20) return 1;
    if (level <= 30) return 2;
    return 3;
}

void Lycan::ClickClose() {
    if (shown_ >= 0) return;  // the start card is hidden after its first tap
    if (ActionManager* am = ActionManager::manager) {
        am->countdown = true;
        if (am->GetHelpObj) am->GetHelpObj->SetActive(true);
    }
    if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
    int level = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 1;
    int layout = LayoutFor(level);
    if (layout >= static_cast<int>(ListCard.size()) || !ListCard[layout]) return;
    ListCard[layout]->SetActive(true);
    shown_ = layout;
}

}  // namespace moonvale
