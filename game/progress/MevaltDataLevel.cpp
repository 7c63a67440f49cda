/*
 * Holds the level progress: the active level type, a counter for each type, displayLevel and a key
 * flag. SetLevel, IncreaseLevel and SetIsKeyCollected end in Save, which hands the record to
 * PlayerDataManager to be stored as JSON. Counting levels and finding build indices need a
 * LevelConstraint; its contents are not written to the JSON, so it has to be set again on a loaded
 * record.
 */
#include "game/progress/MevaltDataLevel.h"

#include "engine/core/Debug.h"
#include "engine/core/IntMath.h"
#include "game/progress/JsonNumber.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {

MevaltDataLevel::MevaltDataLevel() { LevelTypesIndex(); }

std::map<LevelType, LevelTypeInfo>& MevaltDataLevel::LevelTypesIndex() {
    // A stored record may lack entries: complete it with fresh ones.
    for (int t = 0; t < kLevelTypeCount; ++t) {
        auto type = static_cast<LevelType>(t);
        // operator[] creates the entry with levelType Normal, so the type is written explicitly;
        // existing counters are left alone.
        if (!levelTypesIndex.count(type)) levelTypesIndex[type].levelType = type;
    }
    return levelTypesIndex;
}

LevelTypeInfo& MevaltDataLevel::Info(LevelType type) { return LevelTypesIndex()[type]; }

int MevaltDataLevel::GetCurrentLevel() { return Info(levelType).currentLevel; }

LevelConstraint& MevaltDataLevel::GetLevelConstraint() {
    if (!levelConstraint_) {
        // The default constraint has an empty startIndexes, so per-type lookups through it throw
        // std::out_of_range.
        mv::Debug::LogError("levelConstraint is not set, using default values!");
        levelConstraint_ = std::make_shared<LevelConstraint>();
    }
    return *levelConstraint_;
}

void MevaltDataLevel::SetLevel(LevelType type, bool increment) {
    // This throws when the constraint has no entry for the type; levelType and the stored record
    // then stay as they were.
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
    // A start of 0 or below means the type has no scenes, so the next type is tried once. It stays
    // selected afterwards, without a Save.
    if (s <= 0) {
        levelType = GetNextLevelType();
        s = c.GetStartIndex(levelType);
        if (s <= 0) return -1;
    }
    // Levels count from 1, so start 2 and level 3 give build index 4.
    return s + GetCurrentLevel() - 1;
}

LevelType MevaltDataLevel::GetNextLevelType() const {
    int next = static_cast<int>(levelType) + 1;
    return static_cast<LevelType>(next >= kLevelTypeCount ? 0 : next);
}

bool MevaltDataLevel::FitsConstraint(const LevelConstraint& constraint, std::string& why) {
    // A constraint with no entries at all (not set up yet) can only rule out unknown types.
    const bool hasEntries = !constraint.startIndexes.empty();
    auto known = [&](LevelType t) {
        const int i = static_cast<int>(t);
        return i >= 0 && i < kLevelTypeCount && (!hasEntries || i < static_cast<int>(constraint.startIndexes.size()));
    };
    if (!known(levelType)) {
        why = "levelType " + std::to_string(static_cast<int>(levelType)) + " has no level scenes";
        return false;
    }
    for (auto& [type, info] : LevelTypesIndex()) {
        // Passing this check also proves that a filled startIndexes has an entry for the type, so
        // GetLevelCount below cannot throw.
        if (!known(info.levelType) || info.levelType != type) {
            why = "the entry " + LevelTypeName(type) + " names levelType " + std::to_string(static_cast<int>(info.levelType));
            return false;
        }
        const int count = hasEntries ? constraint.GetLevelCount(type) : 0;
        // A count of 0 or -1 sets no upper limit; with a count of 10, levels 1 to 10 pass.
        if (info.currentLevel < 1 || (count > 0 && info.currentLevel > count)) {
            why = "currentLevel " + std::to_string(info.currentLevel) + " is outside 1.." + std::to_string(count);
            return false;
        }
    }
    if (displayLevel < 1) {
        why = "displayLevel " + std::to_string(displayLevel) + " is below 1";
        return false;
    }
    return true;
}

void MevaltDataLevel::IncreaseLevel() {
    isKeyCollected = false;
    displayLevel = mv::SaturatingAdd(displayLevel, 1);
    // Saved before the counter moves, because the constraint lookup can throw and the new
    // displayLevel and key flag would then stay unsaved.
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
    // loopLevels is not written, so a loaded record starts with it empty.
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
    // Valid JSON that is a number or an array gives null, which GetDataLevel treats as damage.
    if (!j.is_object()) return nullptr;
    auto record = std::make_unique<MevaltDataLevel>();
    // The constructor has already added fresh entries. They are removed so that the index holds
    // what the text supplies, and LevelTypesIndex fills the gaps later.
    record->levelTypesIndex.clear();
    // Missing members keep their initial values; LevelType and DisplayLevel are copies.
    record->levelType = static_cast<LevelType>(JsonNumber::Member(j, "levelType", 0));
    record->displayLevel = JsonNumber::Member(j, "displayLevel", record->displayLevel);
    if (j.contains("isKeyCollected")) record->isKeyCollected = j.at("isKeyCollected").get<bool>();
    if (j.contains("levelTypesIndex")) {
        for (auto& [name, v] : j.at("levelTypesIndex").items()) {
            // Entries under other names are skipped and so vanish at the next save.
            if (name != LevelTypeName(LevelType::Normal)) continue;
            LevelTypeInfo info;
            if (!v.is_object()) throw nlohmann::json::type_error::create(302, "a level type entry must be an object", &v);
            info.levelType = static_cast<LevelType>(JsonNumber::Member(v, "levelType", 0));
            info.currentLevel = JsonNumber::Member(v, "currentLevel", 1);
            info.maxLevel = JsonNumber::Member(v, "maxLevel", info.maxLevel);
            record->levelTypesIndex[LevelType::Normal] = info;
        }
    }
    return record;
}

}  // namespace moonvale
