/*
 * Maps level types and levels to scene build indices through startIndexes, where a type's entry is
 * the build index of its first scene. A type's block of scenes ends where the next entry starts,
 * or with the last scene in the build settings. Lookups without a given type work from the cached
 * smallest entry, so startIndexes must be filled before the first of them runs.
 */
#include "game/progress/LevelConstraint.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "engine/core/SceneManager.h"

namespace moonvale {

std::string LevelTypeName(LevelType type) {
    return type == LevelType::Normal ? "Normal" : std::to_string(static_cast<int>(type));
}

int LevelConstraint::GetStartIndex() {
    // An empty list caches INT_MAX, and entries added later are then not looked at.
    if (startIndex == -1)
        startIndex = startIndexes.empty() ? INT_MAX : *std::min_element(startIndexes.begin(), startIndexes.end());
    return startIndex;
}

int LevelConstraint::GetStartIndex(LevelType levelType) const {
    size_t i = static_cast<size_t>(levelType);
    if (i >= startIndexes.size() && startIndexes.size() < static_cast<size_t>(kLevelTypeCount))
        throw std::out_of_range("startIndexes has less values than LevelType. There should be " +
                                std::to_string(kLevelTypeCount) + " values.");
    if (i >= startIndexes.size()) throw std::out_of_range("startIndexes lacks a value for " + LevelTypeName(levelType));
    return startIndexes[i];
}

int LevelConstraint::GetLevelCount() {
    return mv::SceneManager::sceneCountInBuildSettings() - GetStartIndex() + 1;
}

int LevelConstraint::GetLevelCount(LevelType levelType) const {
    size_t i = static_cast<size_t>(levelType);
    if (i >= startIndexes.size()) throw std::out_of_range("startIndexes lacks a value for " + LevelTypeName(levelType));
    int entry = startIndexes[i];
    // -1 marks a type without scenes and is passed on in place of a count.
    if (entry == -1) return -1;
    if (i + 1 < startIndexes.size()) return startIndexes[i + 1] - entry;
    // The last type runs to the end of the build: start 2 with 12 scenes gives 10 levels.
    return mv::SceneManager::sceneCountInBuildSettings() - entry;
}

LevelType LevelConstraint::GetLevelTypeFromBuildIndex(int buildIndex) {
    int s = GetStartIndex();
    // Handled first because the division below needs a nonzero start.
    if (s == 0) return LevelType::Normal;
    if (s == -1) return static_cast<LevelType>(-buildIndex);
    return static_cast<LevelType>(buildIndex / s);
}

int LevelConstraint::GetLevelIndexFromBuildIndex(int buildIndex) {
    return buildIndex - GetStartIndex(GetLevelTypeFromBuildIndex(buildIndex));
}

}  // namespace moonvale
