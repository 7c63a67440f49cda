#pragma once
// The level counter of one level type.
#include <climits>

#include "game/progress/LevelType.h"

namespace moonvale {

class LevelConstraint;

class LevelTypeInfo {
public:
    LevelType levelType = LevelType::Normal;
    int currentLevel = 1;
    int maxLevel = INT_MIN;

    // Advances the counter; wraps to 1 once it passes the type's level count.
    int IncreaseLevel(const LevelConstraint& constraint);
    void SetLevel(int level, const LevelConstraint& constraint);
};

}  // namespace moonvale
