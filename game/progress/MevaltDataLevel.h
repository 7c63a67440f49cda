#pragma once
// The level-progression record, stored as JSON under "DataLevel".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/LevelConstraint.h"
#include "game/progress/LevelTypeInfo.h"

namespace moonvale {

// The read-only view.
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual LevelType GetLevelType() const = 0;
    virtual int DisplayLevel() const = 0;
    virtual int GetCurrentLevel() = 0;
};

class MevaltDataLevel : public ILevelInfo {
public:
    MevaltDataLevel();

    LevelType levelType = LevelType::Normal;
    int displayLevel = 1;
    bool isKeyCollected = false;
    std::map<LevelType, LevelTypeInfo> levelTypesIndex;
    std::vector<int> loopLevels;

    LevelType GetLevelType() const override { return levelType; }
    int DisplayLevel() const override { return displayLevel; }
    int GetCurrentLevel() override;

    // Logs an error and keeps a default constraint when none was set.
    LevelConstraint& GetLevelConstraint();
    void SetLevelConstraint(std::shared_ptr<LevelConstraint> constraint) { levelConstraint_ = std::move(constraint); }

    void SetLevel(LevelType type, bool increment);
    void SetLevel(LevelType type, int level);
    void SetLevel(int buildIndex);
    int GetBuildIndex();
    LevelType GetNextLevelType() const;
    void IncreaseLevel();
    bool IsKeyCollected() const { return isKeyCollected; }
    void SetIsKeyCollected(bool value);
    std::map<LevelType, LevelTypeInfo>& LevelTypesIndex();
    void Save();
    std::string ToString();

    // False, with why set, when the record names a level type or level the constraint
    // lacks (a stored record that would fail when Play is tapped).
    bool FitsConstraint(const LevelConstraint& constraint, std::string& why);

    nlohmann::json ToJson();
    // Throws nlohmann::json::exception for text that is not a record.
    static std::unique_ptr<MevaltDataLevel> FromJson(const std::string& text);

private:
    LevelTypeInfo& Info(LevelType type);
    std::shared_ptr<LevelConstraint> levelConstraint_;
};

}  // namespace moonvale
