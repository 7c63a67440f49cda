#pragma once
// Stand-in reward popup until the end-of-level rewards are built: it shows the
// offered item and closes; it grants nothing.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/economy/RewardEndGame.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {


class PopupRewardEndGame : public UICanvas {
public:
    mv::Ref<mv::Button> btnClose;
    RewardEndGame _reward;
    TypeDialogReward type = TypeDialogReward::END_GAME;

    PopupRewardEndGame() { closesOnBack = true; }
    void Awake() override;
    void Init(const RewardEndGame& reward, TypeDialogReward dialog);
    void OnClickBtnClose();
};

}  // namespace moonvale
