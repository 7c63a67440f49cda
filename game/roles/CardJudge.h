#pragma once
// What the two card judges (CardControl, GameControl) share: the two face-up
// slots, their empty markers, and the cards of the layout in index order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace moonvale {

class MainToken;

class CardJudge : public mv::Component {
public:
    static constexpr int kFirstEmpty = -1, kSecondEmpty = -2;

    int visibleFaces[2] = {kFirstEmpty, kSecondEmpty};
    std::vector<mv::Ref<MainToken>> ListCard;

    bool TwoCardsUp() const;
    void AddVisibleFace(int index);
    void RemoveVisibleFace();
    virtual void CheckMatch() = 0;
    virtual bool Endgame() = 0;

protected:
    // With two cards face up: a pair of the same face is marked matched (true); two
    // different faces turn back after a moment (false). False too with fewer than two up.
    bool MatchUpPair();
    mv::Routine CloseCard();
};

}  // namespace moonvale
