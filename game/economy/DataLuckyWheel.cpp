/*
 * Turns the wheel's JSON into checked data. Parse fills a local wheel and throws at the first
 * fault, so a half-read one never reaches the caller, and Load turns any such exception into a log
 * entry and an empty wheel. The helpers above them map names to enum values and refuse negative
 * numbers.
 */
#include "game/economy/DataLuckyWheel.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace moonvale {
namespace {

TypeGift ParseGift(const nlohmann::json& j) {
    static const std::pair<const char*, TypeGift> names[] = {
        {"GOLD", TypeGift::GOLD},         {"MINI_CEW", TypeGift::MINI_CEW}, {"X5_GOLD", TypeGift::X5_GOLD},
        {"REMOVE_ADS", TypeGift::REMOVE_ADS}, {"SKIN", TypeGift::SKIN},     {"PLAYER", TypeGift::PLAYER},
        {"PET", TypeGift::PET}};
    const auto text = j.get<std::string>();
    // The match is exact, so "Gold" is refused where "GOLD" is accepted.
    for (auto& [name, gift] : names)
        if (text == name) return gift;
    throw std::runtime_error("unknown piece type " + text);
}

TypeEquipment ParseKind(const nlohmann::json& j) {
    const auto text = j.get<std::string>();
    // Walks the kinds by number from 0 to Hair, so a kind numbered after Hair would be refused as
    // unknown.
    for (int k = 0; k <= static_cast<int>(TypeEquipment::Hair); ++k)
        if (TypeEquipmentName(static_cast<TypeEquipment>(k)) == text) return static_cast<TypeEquipment>(k);
    throw std::runtime_error("unknown item kind " + text);
}

int32_t NonNegative(const nlohmann::json& j, const char* key) {
    // A missing key counts as 0, while a value that is not a number still throws from the JSON
    // library.
    const int32_t v = j.value(key, 0);
    if (v < 0) throw std::runtime_error(std::string(key) + " is negative");
    return v;
}

}  // namespace

int DataLuckyWheel::GetIdLuckyWheel() const {
    return mv::Random::Range(0, static_cast<int>(ListDataRewrds.size()));
}

DataLuckyWheel DataLuckyWheel::Parse(const nlohmann::json& j) {
    DataLuckyWheel d;
    // A missing key gives 0 spins here, not the member's default of 3; the empty wheel that Load
    // returns after an error does have 3.
    d.NumberSpinDaily = NonNegative(j, "NumberSpinDaily");
    for (const auto& p : j.at("ListDataRewrds")) {
        DataRewardLuckyWheel piece;
        piece.Type = ParseGift(p.at("Type"));
        piece.IdType = NonNegative(p, "IdType");
        piece.Amount = NonNegative(p, "Amount");
        piece.NumberCoinReplace = NonNegative(p, "NumberCoinReplace");
        d.ListDataRewrds.push_back(piece);
    }
    if (d.ListDataRewrds.size() != NUMBER_PIECE_OF_WHEEL)
        throw std::runtime_error("the wheel needs " + std::to_string(NUMBER_PIECE_OF_WHEEL) + " pieces, not " +
                                 std::to_string(d.ListDataRewrds.size()));
    int last = 0;
    for (const auto& m : j.at("ListDataReceiveFrees")) {
        RewardEndGame r;
        r.Type = ParseKind(m.at("Type"));
        r.Id = NonNegative(m, "Id");
        r.NumberWin = m.at("NumberWin").get<int32_t>();
        // Starting from 0, the strict order also refuses a first milestone at 0 and any repeat: 5,
        // 10, 10 fails at the third.
        if (r.NumberWin <= last)
            throw std::runtime_error("milestone at " + std::to_string(r.NumberWin) + " spins is out of order");
        last = r.NumberWin;
        d.ListDataReceiveFrees.push_back(r);
    }
    return d;
}

DataLuckyWheel DataLuckyWheel::Load(const std::string& path) {
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot open " + path);
        // A syntax error in the file throws as well and ends in the same handler.
        return Parse(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("wheel.json: ") + e.what());
        return {};
    }
}

}  // namespace moonvale
