#pragma once
// The lucky wheel's pieces, its milestone prizes and the daily video spins,
// read from content/data/wheel.json.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/RewardEndGame.h"

namespace moonvale {

enum class TypeGift : int32_t { GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, REMOVE_ADS = 3, SKIN = 4, PLAYER = 5, PET = 6 };

// One piece: GOLD pays Amount coins; SKIN grants body skin IdType, or
// NumberCoinReplace coins when it is owned; other kinds pay nothing.
struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    int32_t IdType = 0;
    int32_t Amount = 0;
    int32_t NumberCoinReplace = 0;
};

class DataLuckyWheel {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;

    int32_t NumberSpinDaily = 3;
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    std::vector<RewardEndGame> ListDataReceiveFrees;  // NumberWin: the spin count granting it

    // A uniformly random piece index (0 with no pieces).
    int GetIdLuckyWheel() const;

    // Throws std::runtime_error on an unknown kind, a negative amount, a piece
    // count other than NUMBER_PIECE_OF_WHEEL (the art is drawn for eight), or
    // milestones out of order.
    static DataLuckyWheel Parse(const nlohmann::json& j);
    // Logs the error and returns a wheel with no pieces and no milestones
    // (which pays nothing) when the file is missing or faulty.
    static DataLuckyWheel Load(const std::string& path);
};

}  // namespace moonvale
