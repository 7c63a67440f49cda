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
    int LevelCount() const override { return static_cast<int>(dataLevel.levels.size()); }
    void HoldLevel(int id) override;

    void BuildIndex();
    // The current level: the highest-keyed record whose profile entry is unlocked
    // and not complete. Recomputed only when the profile or the catalogue changed,
    // with one hash look-up per record; the result equals the plain scan's.
    void PopulateLevelData(const PlayerProfile& profile);
    // The plain scan: a linear search of the profile per record.
    void PopulateLevelDataPlain(const PlayerProfile& profile);

    // Records 50..59 are reused, renumbered, past the last authored level.
    static constexpr int kReuseFirst = 50, kReuseCount = 10;

private:
    struct Seen {
        const PlayerProfile* profile = nullptr;
        uint64_t profileRevision = 0;
        size_t profileSize = 0;
        unsigned catalogueRevision = 0;
        bool valid = false;
        bool operator==(const Seen&) const = default;
    };
    int currentLevel_ = 0;
    unsigned catalogueRevision_ = 0;
    Seen seen_;
};

}  // namespace moonvale
