/*
 * Turns levels.json and scenes.json into level and scene records. The Load methods read a file and
 * hand its JSON to the Parse methods, which build the records through the helpers at the top. A
 * helper that meets a bad value throws, and the exception travels up to the Load method, which
 * logs it and returns an empty result. One bad record therefore empties the whole list, not just
 * its own entry.
 */
#include "game/progress/LevelCatalogueFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/core/ContentPaths.h"

namespace moonvale {
namespace {

// A whole number that fits an int; anything else in the file is an error, never a cast
// out of range (2e117 as a suspect index).
int Whole(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        // Unsigned values are compared as uint64_t, since a huge one would turn negative as
        // int64_t. 3000000000 fails the test and reaches the throw at the end.
        const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                 : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                       j.get<int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(j.get<int64_t>());
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 is taken as 3, while 3.5, a NaN or an infinity falls through to the throw.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    } else if (!j.is_number()) {
        return j.get<int>();  // throws the library's type error
    }
    throw std::out_of_range("not a whole number that fits: " + j.dump());
}

float Coordinate(const nlohmann::json& j) {
    const double d = j.get<double>();
    // Bounds positions to a million either way; get has already thrown if the value is not a
    // number.
    if (!std::isfinite(d) || std::fabs(d) > 1e6) throw std::out_of_range("not a usable coordinate: " + j.dump());
    return static_cast<float>(d);
}

Outfit ParseOutfit(const nlohmann::json& j) {
    Outfit o;
    // A missing key gives an empty name, meaning none; a key holding something other than a string
    // still throws.
    o.Hat = j.value("Hat", "");
    o.Hand = j.value("Hand", "");
    o.Hair = j.value("Hair", "");
    o.Glass = j.value("Glass", "");
    o.Skin = j.value("Skin", "");
    o.Eye = j.value("Eye", "");
    o.Mouth = j.value("Mouth", "");
    return o;
}

Character ParseCharacter(const nlohmann::json& j) {
    return Character{ParseOutfit(j.at("character")), Whole(j.at("target"))};
}

// dictCharacter is an object keyed "0".."n-1", or an array in key order.
std::map<int, Character> ParseDict(const nlohmann::json& j) {
    std::map<int, Character> out;
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) out[static_cast<int>(i)] = ParseCharacter(j[i]);
    } else {
        // stoi throws on a key that does not start with a number, which rejects the file.
        for (auto& [key, v] : j.items()) out[std::stoi(key)] = ParseCharacter(v);
    }
    return out;
}

Role ParseRole(const nlohmann::json& j) {
    if (j.is_number()) {
        const int n = Whole(j);
        // The range is tested before the cast, which relies on Hunter and Lycan being the lowest
        // and highest values of Role.
        if (n < static_cast<int>(Role::Hunter) || n > static_cast<int>(Role::Lycan)) throw std::runtime_error("unknown role " + j.dump());
        return static_cast<Role>(n);
    }
    Role r;
    if (!RoleFromName(j.get<std::string>(), r)) throw std::runtime_error("unknown role " + j.dump());
    return r;
}

Level ParseLevel(const nlohmann::json& j) {
    Level l;
    l.dictCharacter = ParseDict(j.at("dictCharacter"));
    // Fields read with at are required and throw when missing; those read with value fall back to
    // a default.
    l.ID = Whole(j.at("ID"));
    l.IDScene = Whole(j.at("IDScene"));
    l.NumberOfObject = Whole(j.at("NumberOfObject"));
    l.MoneyBonus = Whole(j.at("MoneyBonus"));
    // A point with fewer than three entries throws; further entries are ignored.
    for (auto& p : j.value("PointPos", nlohmann::json::array()))
        l.PointPos.emplace_back(Coordinate(p.at(0)), Coordinate(p.at(1)), Coordinate(p.at(2)));
    l.Roler = Whole(j.at("Roler"));
    l.Role = ParseRole(j.at("Role"));
    l.ItemRoler = j.value("ItemRoler", std::vector<std::string>{});
    l.isMove = j.value("isMove", false);
    l.isThink = j.value("isThink", false);
    l.isItems = j.value("isItems", false);
    l.isLook = j.value("isLook", false);
    l.TimeAction = Whole(j.at("TimeAction"));
    if (j.contains("items")) l.items.ItemList = j.at("items").value("ItemList", std::vector<std::string>{});
    return l;
}

}  // namespace

std::vector<Level> LevelCatalogueFile::ParseLevels(const nlohmann::json& j) {
    std::vector<Level> out;
    // The list may sit in an object under levels or be the bare array.
    const nlohmann::json& list = j.is_object() ? j.at("levels") : j;
    for (auto& item : list) out.push_back(ParseLevel(item));
    return out;
}

std::vector<SceneInGame> LevelCatalogueFile::ParseScenes(const nlohmann::json& j) {
    std::vector<SceneInGame> out;
    const nlohmann::json& list = j.is_object() ? j.at("scenes") : j;
    for (auto& s : list) out.push_back({Whole(s.at("ID")), s.value("NameScene", ""), Whole(s.at("buildIndex"))});
    return out;
}

DataLevel LevelCatalogueFile::LoadLevels() {
    try {
        return DataLevel{ParseLevels(ContentPaths::ReadDataJson("levels.json"))};
    } catch (const std::exception& e) {
        mv::Debug::LogError(ContentPaths::DataFile("levels.json") + ": " + e.what());
        return {};
    }
}

std::vector<SceneInGame> LevelCatalogueFile::LoadScenes() {
    try {
        return ParseScenes(ContentPaths::ReadDataJson("scenes.json"));
    } catch (const std::exception& e) {
        mv::Debug::LogError(ContentPaths::DataFile("scenes.json") + ": " + e.what());
        // With an empty table, GameLevelManager::TryGetMapInfoFromLevel finds no map for any
        // level.
        return {};
    }
}

}  // namespace moonvale
