#pragma once
#include "game/progress/Level.h"

namespace moonvale {

class IGameLevelManager {
public:
    static IGameLevelManager* Instance;
    virtual ~IGameLevelManager() = default;
    virtual int currentLevel() const = 0;
    virtual bool TryGetLevelData(int id, Level*& level) const = 0;
    virtual bool TryGetMapInfoFromLevel(int key, SceneInGame& scene) const = 0;
    virtual bool TryGetNextLevel(int id, Level*& level) = 0;
    // How many records the authored catalogue holds.
    virtual int LevelCount() const { return 0; }
    // Grows the catalogue, as TryGetNextLevel does past its end, until it holds
    // level id. A catalogue that cannot grow keeps what it has.
    virtual void HoldLevel(int id) { (void)id; }
};

}  // namespace moonvale
