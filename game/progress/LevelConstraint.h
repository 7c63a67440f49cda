#pragma once
// Which build indices hold the level scenes of each level type.
#include <vector>

#include "game/progress/LevelType.h"

namespace moonvale {

class LevelConstraint {
public:
    std::vector<int> bonusStep{5};
    std::vector<int> startIndexes;
    int startIndex = -1;  // cached smallest entry; -1 until computed

    int GetStartIndex();
    // Throws std::out_of_range when startIndexes lacks the type's entry.
    int GetStartIndex(LevelType levelType) const;
    int GetLevelCount();
    int GetLevelCount(LevelType levelType) const;
    LevelType GetLevelTypeFromBuildIndex(int buildIndex);
    int GetLevelIndexFromBuildIndex(int buildIndex);
};

}  // namespace moonvale
