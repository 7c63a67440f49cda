#include "game/progress/LevelCatalogueFile.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/core/ContentPaths.h"

namespace moonvale {
namespace {

Outfit ParseOutfit(const nlohmann::json& j) {
    Outfit o;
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
    return Character{ParseOutfit(j.at("character")), j.at("target").get<int>()};
}

// dictCharacter is an object keyed "0".."n-1", or an array in key order.
std::map<int, Character> ParseDict(const nlohmann::json& j) {
    std::map<int, Character> out;
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) out[static_cast<int>(i)] = ParseCharacter(j[i]);
    } else {
        for (auto& [key, v] : j.items()) out[std::stoi(key)] = ParseCharacter(v);
    }
    return out;
}

Role ParseRole(const nlohmann::json& j) {
    if (j.is_number_integer()) return static_cast<Role>(j.get<int>());
    Role r;
    if (!RoleFromName(j.get<std::string>(), r)) throw std::runtime_error("unknown role " + j.dump());
    return r;
}

Level ParseLevel(const nlohmann::json& j) {
    Level l;
    l.dictCharacter = ParseDict(j.at("dictCharacter"));
    l.ID = j.at("ID").get<int>();
    l.IDScene = j.at("IDScene").get<int>();
    l.NumberOfObject = j.at("NumberOfObject").get<int>();
    l.MoneyBonus = j.at("MoneyBonus").get<int>();
    for (auto& p : j.value("PointPos", nlohmann::json::array()))
        l.PointPos.emplace_back(p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>());
    l.Roler = j.at("Roler").get<int>();
    l.Role = ParseRole(j.at("Role"));
    l.ItemRoler = j.value("ItemRoler", std::vector<std::string>{});
    l.isMove = j.value("isMove", false);
    l.isThink = j.value("isThink", false);
    l.isItems = j.value("isItems", false);
    l.isLook = j.value("isLook", false);
    l.TimeAction = j.at("TimeAction").get<int>();
    if (j.contains("items")) l.items.ItemList = j.at("items").value("ItemList", std::vector<std::string>{});
    return l;
}

}  // namespace

std::vector<Level> LevelCatalogueFile::ParseLevels(const nlohmann::json& j) {
    std::vector<Level> out;
    const nlohmann::json& list = j.is_object() ? j.at("levels") : j;
    for (auto& item : list) out.push_back(ParseLevel(item));
    return out;
}

std::vector<SceneInGame> LevelCatalogueFile::ParseScenes(const nlohmann::json& j) {
    std::vector<SceneInGame> out;
    const nlohmann::json& list = j.is_object() ? j.at("scenes") : j;
    for (auto& s : list) out.push_back({s.at("ID").get<int>(), s.value("NameScene", ""), s.at("buildIndex").get<int>()});
    return out;
}

DataLevel LevelCatalogueFile::LoadLevels() {
    try {
        return DataLevel{ParseLevels(ContentPaths::ReadDataJson("levels.json"))};
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("levels.json: ") + e.what());
        return {};
    }
}

std::vector<SceneInGame> LevelCatalogueFile::LoadScenes() {
    try {
        return ParseScenes(ContentPaths::ReadDataJson("scenes.json"));
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("scenes.json: ") + e.what());
        return {};
    }
}

}  // namespace moonvale
