/*
 * A found pair passes through three timed steps: CheckMatch counts it, TurnOffCard takes both
 * cards away after half a second and frees the slots, and End waits another 1.5 seconds before
 * letting Endgame compare the count with what the layout needs. The steps share count and
 * visibleFaces.
 */
#include "game/roles/CardControl.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/roles/MainToken.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {

CardControl* CardControl::instance = nullptr;

void CardControl::Awake() { instance = this; }

void CardControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CardControl::CheckMatch() {
    if (!MatchUpPair()) return;
    ++count;
    RoleFeedback::Play(GameSound::Card_Found);
    StartCoroutine(TurnOffCard(count));
}

mv::Routine CardControl::TurnOffCard(int pair) {
    co_await mv::Wait(0.5f);
    for (int slot : visibleFaces)
        if (slot >= 0 && slot < static_cast<int>(ListCard.size()))
            if (MainToken* card = ListCard[slot].get()) card->TurnOff();
    // Both slots stay filled through the wait, so AddVisibleFace takes no further card until they
    // are emptied here.
    RemoveVisibleFace();
    StartCoroutine(End(pair));
}

mv::Routine CardControl::End(int pair) {
    co_await mv::Wait(1.5f);
    // Only the last pair's end judges: an earlier pair's would end the game
    // before the last pair has been taken off the table.
    if (pair == count) Endgame();
}

// Integer division: 12 cards need 6 pairs, and so would 13.
int CardControl::PairsToWin(int level, int cards) { return level == kThreePairLevel ? 3 : cards / 2; }

bool CardControl::Endgame() {
    Result = false;
    int level = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 0;
    if (count != PairsToWin(level, static_cast<int>(ListCard.size()))) return Result;
    Result = true;
    for (auto& card : ListCard)
        if (card) card->gameObject()->SetActive(false);
    return Result;
}

}  // namespace moonvale
