/*
 * Gives access to the player's profile through a static pointer, which GameLevelManager::Update
 * tests for null before use.
 */
#pragma once
#include "game/progress/PlayerProfile.h"

namespace moonvale {

class IPlayerProgressManager {
public:
    static IPlayerProgressManager* Instance;
    virtual ~IPlayerProgressManager() = default;
    virtual PlayerProfile& CurrentProfile() = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace moonvale
