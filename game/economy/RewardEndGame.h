#pragma once
// One step of the reward bar (also the prize record of the wheel, the gift and
// the chests), and the reward popup's two modes.
#include <cstdint>

#include "game/progress/TypeEquipment.h"

namespace moonvale {

struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::Circle;
    int32_t Id = 0;                 // 0 or less: the step pays coins only
    int32_t NumberWin = 1;          // wins that fill the bar for this step
    int32_t NumberCoinReplace = 0;  // coins paid instead of an owned (or no) item

    bool PaysCoinsOnly() const { return Id <= 0; }
};

enum class TypeDialogReward : int32_t { LUCKY_WHEEL = 0, END_GAME = 1 };

}  // namespace moonvale
