/*
 * Moves one level type's counter, wrapping on increase and clamping on set against the count from
 * LevelConstraint.
 */
#include "game/progress/LevelTypeInfo.h"

#include <algorithm>

#include "engine/core/IntMath.h"
#include "game/progress/LevelConstraint.h"

namespace moonvale {

int LevelTypeInfo::IncreaseLevel(const LevelConstraint& constraint) {
    int n = constraint.GetLevelCount(levelType);
    currentLevel = mv::SaturatingAdd(currentLevel, 1);
    maxLevel = std::max(maxLevel, currentLevel);
    // With 10 levels, going from 10 to 11 lifts maxLevel past the count, so both restart at 1.
    if (n < maxLevel) {
        currentLevel = 1;
        maxLevel = 1;
    }
    return currentLevel;
}

void LevelTypeInfo::SetLevel(int level, const LevelConstraint& constraint) {
    currentLevel = level <= 0 ? 1 : std::min(level, constraint.GetLevelCount(levelType));
}

}  // namespace moonvale
