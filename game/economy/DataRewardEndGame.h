#pragma once
// The reward bar's ordered steps (content/data/reward_end_game.json).
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/RewardEndGame.h"

namespace moonvale {

struct DataRewardEndGame {
    std::vector<RewardEndGame> Datas;

    // Throws std::runtime_error on an unknown kind, a step needing no win, or
    // negative coins; an empty list is a fault too (the bar needs a step).
    static DataRewardEndGame Parse(const nlohmann::json& j);
    // Logs an error and returns no steps when the file is missing or faulty.
    static DataRewardEndGame Load();
};

}  // namespace moonvale
