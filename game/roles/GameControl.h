#pragma once
// A card judge that deals its own deck: at the tap of its start card it copies
// one template card eleven times and shuffles six faces, two cards each, over
// the twelve. It judges pairs like CardControl but neither counts nor ends.
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "game/roles/CardJudge.h"

namespace mv {
class Button;
}

namespace moonvale {

class GameControl : public CardJudge {
public:
    mv::Ref<mv::GameObject> canvas;  // carried
    mv::Ref<MainToken> token;        // the template card, already in the scene
    mv::Ref<mv::Button> CloseBtn;
    std::vector<int> faceIndexes{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
    int shuffleNum = 0;

    // One generator for every deck, seeded once (from the game's seed).
    static std::mt19937& rnd();

    void Start() override;
    void ClickClose();
    void CheckMatch() override;
    bool Endgame() override { return false; }
};

}  // namespace moonvale
