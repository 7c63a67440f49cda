/*
 * Holds the list positions of two turned-up cards and compares their faceIndex values. A mismatch
 * starts CloseCard, which turns both cards back and empties the slots itself. After a match the
 * slots stay filled, so whoever called MatchUpPair has to empty them before the next turn.
 */
#include "game/roles/CardJudge.h"

#include "game/roles/MainToken.h"

namespace moonvale {

bool CardJudge::TwoCardsUp() const { return visibleFaces[0] >= 0 && visibleFaces[1] >= 0; }

// With both slots filled the index is dropped, so a third card cannot replace one being judged.
void CardJudge::AddVisibleFace(int index) {
    if (visibleFaces[0] == kFirstEmpty) visibleFaces[0] = index;
    else if (visibleFaces[1] == kSecondEmpty) visibleFaces[1] = index;
}

void CardJudge::RemoveVisibleFace() {
    visibleFaces[0] = kFirstEmpty;
    visibleFaces[1] = kSecondEmpty;
}

bool CardJudge::MatchUpPair() {
    const int n = static_cast<int>(ListCard.size());
    if (!TwoCardsUp() || visibleFaces[0] >= n || visibleFaces[1] >= n) return false;
    MainToken* a = ListCard[visibleFaces[0]].get();
    MainToken* b = ListCard[visibleFaces[1]].get();
    if (!a || !b) return false;
    if (a->faceIndex != b->faceIndex) {
        StartCoroutine(CloseCard());
        return false;
    }
    a->matched = b->matched = true;
    return true;
}

mv::Routine CardJudge::CloseCard() {
    co_await mv::Wait(0.5f);
    for (int slot : visibleFaces)
        if (slot >= 0 && slot < static_cast<int>(ListCard.size()))
            if (MainToken* card = ListCard[slot].get()) card->ShowBack();
    RemoveVisibleFace();
}

}  // namespace moonvale
