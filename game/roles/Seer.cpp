/*
 * Opens the picture that ActionManager selected, then waits for a tap on the start card, which
 * calls RandomItem on the shared FindItem and shows the help object.
 */
#include "game/roles/Seer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/roles/ActionManager.h"
#include "game/roles/FindItem.h"

namespace moonvale {

void Seer::Start() {
    if (CloseBtn) {
        CloseBtn->gameObject()->SetActive(true);
        CloseBtn->onClick.AddListener([this] { ClickClose(); });
    }
    int shown = ActionManager::manager ? ActionManager::manager->PictureActive : 0;
    // An index out of range or an empty slot shows no picture.
    if (shown >= 0 && shown < static_cast<int>(PictureFind.size()) && PictureFind[shown])
        PictureFind[shown]->SetActive(true);
}

void Seer::ClickClose() {
    if (started_) return;
    started_ = true;
    if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
    if (FindItem::intances) FindItem::intances->RandomItem();
    if (ActionManager* am = ActionManager::manager)
        if (am->GetHelpObj) am->GetHelpObj->SetActive(true);
}

}  // namespace moonvale
