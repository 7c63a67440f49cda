#pragma once
// Stand-in reward popup until the end-of-level rewards are built: it shows the
// offered item and closes; it grants nothing.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/progress/TypeEquipment.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::Skin;
    int Id = 0;
    int NumberWin = 1;
    int NumberCoinReplace = 0;
};

enum class TypeDialogReward : int32_t { LUCKY_WHEEL = 0, END_GAME = 1 };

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
