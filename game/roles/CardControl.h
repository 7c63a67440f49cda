#pragma once
// The judge of a laid-out card game: remembers the two cards turned up,
// compares them, counts pairs and decides the end (`Result`, which the
// role-action controller watches). Static `instance`: the live judge, null
// once it is gone.
#include "engine/core/Object.h"
#include "game/roles/CardJudge.h"

namespace moonvale {

class CardControl : public CardJudge {
public:
    static constexpr int kThreePairLevel = 6;
    static CardControl* instance;

    mv::Ref<mv::GameObject> canvas;  // carried
    mv::Ref<MainToken> token;        // carried
    int shuffleNum = 0;              // carried, not used

    int count = 0;
    bool Result = false;

    void Awake() override;
    void OnDestroy() override;

    void CheckMatch() override;
    bool Endgame() override;
    // Pairs that win a layout of `cards` cards on `level`.
    static int PairsToWin(int level, int cards);

private:
    mv::Routine TurnOffCard(int pair);
    mv::Routine End(int pair);
};

}  // namespace moonvale
