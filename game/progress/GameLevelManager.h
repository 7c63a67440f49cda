#pragma once
// The level catalogue: records by id, their scenes, the next level, and the
// current level derived from the player profile every frame.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/IGameLevelManager.h"

namespace moonvale {

class PlayerProfile;

class GameLevelManager : public mv::Component, public IGameLevelManager {
public:
    std::vector<SceneInGame> scenes;
    DataLevel dataLevel;
    std::map<int, Level*> listLevel;

    // Reads the data files unless the records were set before creation.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    int currentLevel() const override { return currentLevel_; }
    void SetCurrentLevel(int level) { currentLevel_ = level; }
    bool TryGetLevelData(int id, Level*& level) const override;
    bool TryGetMapInfoFromLevel(int key, SceneInGame& scene) const override;
    bool TryGetNextLevel(int id, Level*& level) override;

    void BuildIndex();
    void PopulateLevelData(const PlayerProfile& profile);

    // Records 50..59 are reused, renumbered, past the last authored level.
    static constexpr int kReuseFirst = 50, kReuseCount = 10;

private:
    int currentLevel_ = 0;
};

}  // namespace moonvale
