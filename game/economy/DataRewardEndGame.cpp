/*
 * Reads the reward bar's steps in file order and checks each by itself; the win counts of
 * different steps are not compared. Parse throws at the first fault, and Load turns that into a
 * log entry and an empty list, so its callers must cope with no steps.
 */
#include "game/economy/DataRewardEndGame.h"

#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "game/core/ContentPaths.h"

namespace moonvale {
namespace {

TypeEquipment ParseType(const nlohmann::json& j) {
    const std::string name = j.get<std::string>();
    // Compares names exactly over the kinds numbered 0 to Hair, so one numbered higher would be
    // refused.
    for (int k = 0; k <= static_cast<int>(TypeEquipment::Hair); ++k)
        if (TypeEquipmentName(static_cast<TypeEquipment>(k)) == name) return static_cast<TypeEquipment>(k);
    throw std::runtime_error("unknown item kind \"" + name + "\"");
}

RewardEndGame ParseStep(const nlohmann::json& j) {
    RewardEndGame r;
    // With at(), all four fields are mandatory: a missing one throws instead of defaulting to 0.
    r.Type = ParseType(j.at("Type"));
    r.Id = j.at("Id").get<int32_t>();
    r.NumberWin = j.at("NumberWin").get<int32_t>();
    r.NumberCoinReplace = j.at("NumberCoinReplace").get<int32_t>();
    if (r.NumberWin < 1) throw std::runtime_error("a step needs at least one win");
    if (r.NumberCoinReplace < 0) throw std::runtime_error("a step pays negative coins");
    return r;
}

}  // namespace

DataRewardEndGame DataRewardEndGame::Parse(const nlohmann::json& j) {
    DataRewardEndGame data;
    for (const auto& step : j.at("Datas")) data.Datas.push_back(ParseStep(step));
    if (data.Datas.empty()) throw std::runtime_error("no steps");
    return data;
}

DataRewardEndGame DataRewardEndGame::Load() {
    try {
        return Parse(ContentPaths::ReadDataJson("reward_end_game.json"));
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("reward_end_game.json: ") + e.what());
        return {};
    }
}

}  // namespace moonvale
