#pragma once
// Keeps the player profile under "playerData".
#include "engine/core/Component.h"
#include "game/progress/IPlayerProgressManager.h"

namespace moonvale {

class PlayerManager : public mv::Component, public IPlayerProgressManager {
public:
    void Awake() override;
    void OnDestroy() override;

    PlayerProfile& CurrentProfile() override { return profile_; }
    // An unreadable "playerData" is kept under "playerData.corrupt", then replaced.
    void Load() override;
    void Save() override;

private:
    PlayerProfile profile_;
};

}  // namespace moonvale
