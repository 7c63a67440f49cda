#include "game/progress/MevaltDataLevel.h"

#include "engine/core/Debug.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {

MevaltDataLevel::MevaltDataLevel() { LevelTypesIndex(); }

std::map<LevelType, LevelTypeInfo>& MevaltDataLevel::LevelTypesIndex() {
    // A stored record may lack entries: complete it with fresh ones.
    for (int t = 0; t < kLevelTypeCount; ++t) {
        auto type = static_cast<LevelType>(t);
        if (!levelTypesIndex.count(type)) levelTypesIndex[type].levelType = type;
    }
    return levelTypesIndex;
}

LevelTypeInfo& MevaltDataLevel::Info(LevelType type) { return LevelTypesIndex()[type]; }

int MevaltDataLevel::GetCurrentLevel() { return Info(levelType).currentLevel; }

LevelConstraint& MevaltDataLevel::GetLevelConstraint() {
    if (!levelConstraint_) {
        mv::Debug::LogError("levelConstraint is not set, using default values!");
        levelConstraint_ = std::make_shared<LevelConstraint>();
    }
    return *levelConstraint_;
}

void MevaltDataLevel::SetLevel(LevelType type, bool increment) {
    if (increment) Info(type).IncreaseLevel(GetLevelConstraint());
    levelType = type;
    Save();
}

void MevaltDataLevel::SetLevel(LevelType type, int level) {
    Info(type).SetLevel(level, GetLevelConstraint());
    levelType = type;
    Save();
}

void MevaltDataLevel::SetLevel(int buildIndex) {
    LevelConstraint& c = GetLevelConstraint();
    SetLevel(c.GetLevelTypeFromBuildIndex(buildIndex), c.GetLevelIndexFromBuildIndex(buildIndex));
}

int MevaltDataLevel::GetBuildIndex() {
    LevelConstraint& c = GetLevelConstraint();
    int s = c.GetStartIndex(levelType);
    if (s <= 0) {
        levelType = GetNextLevelType();
        s = c.GetStartIndex(levelType);
        if (s <= 0) return -1;
    }
    return s + GetCurrentLevel() - 1;
}

LevelType MevaltDataLevel::GetNextLevelType() const {
    int next = static_cast<int>(levelType) + 1;
    return static_cast<LevelType>(next >= kLevelTypeCount ? 0 : next);
}

void MevaltDataLevel::IncreaseLevel() {
    isKeyCollected = false;
    ++displayLevel;
    Save();
    Info(levelType).IncreaseLevel(GetLevelConstraint());
    levelType = GetNextLevelType();
    Save();
}

void MevaltDataLevel::SetIsKeyCollected(bool value) {
    isKeyCollected = value;
    Save();
}

void MevaltDataLevel::Save() {
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetDataLevel(this);
}

std::string MevaltDataLevel::ToString() {
    return "level: " + std::to_string(GetCurrentLevel()) + ", " + "levelType: " + LevelTypeName(levelType);
}

nlohmann::json MevaltDataLevel::ToJson() {
    nlohmann::json types = nlohmann::json::object();
    for (auto& [type, info] : LevelTypesIndex())
        types[LevelTypeName(type)] = {{"levelType", static_cast<int>(info.levelType)},
                                      {"currentLevel", info.currentLevel},
                                      {"maxLevel", info.maxLevel}};
    return {{"levelType", static_cast<int>(levelType)},
            {"displayLevel", displayLevel},
            {"isKeyCollected", isKeyCollected},
            {"levelTypesIndex", types},
            {"LevelConstraint", nlohmann::json::object()},
            {"LevelType", static_cast<int>(levelType)},
            {"DisplayLevel", displayLevel}};
}

std::unique_ptr<MevaltDataLevel> MevaltDataLevel::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) return nullptr;
    auto record = std::make_unique<MevaltDataLevel>();
    record->levelTypesIndex.clear();
    // Missing members keep their initial values; LevelType and DisplayLevel are copies.
    if (j.contains("levelType")) record->levelType = static_cast<LevelType>(j.at("levelType").get<int>());
    if (j.contains("displayLevel")) record->displayLevel = j.at("displayLevel").get<int>();
    if (j.contains("isKeyCollected")) record->isKeyCollected = j.at("isKeyCollected").get<bool>();
    if (j.contains("levelTypesIndex")) {
        for (auto& [name, v] : j.at("levelTypesIndex").items()) {
            if (name != LevelTypeName(LevelType::Normal)) continue;
            LevelTypeInfo info;
            info.levelType = static_cast<LevelType>(v.value("levelType", 0));
            info.currentLevel = v.value("currentLevel", 1);
            info.maxLevel = v.value("maxLevel", info.maxLevel);
            record->levelTypesIndex[LevelType::Normal] = info;
        }
    }
    return record;
}

}  // namespace moonvale
