#pragma once
// Stand-in line-up controller of a level scene: one tap-to-select button per
// suspect ("Suspect0", ...) and the accuse button (AccuseBtn).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/progress/LevelManager.h"

namespace moonvale {

enum class Pick : int32_t { Right = 0, Wrong = 1 };

// The accusation, readable after the level scene is unloaded until the verdict.
struct Accusation {
    int ID = -1;
    Pick pick = Pick::Wrong;
    std::shared_ptr<LevelOutcome> outcome = std::make_shared<LevelOutcome>();
};

class LobbyManager : public LevelManager {
public:
    static mv::Ref<LobbyManager> instance;
    static Accusation accusation;

    int ID = -1;
    Pick pick = Pick::Wrong;
    bool End = false;

    void Awake() override;
    void Start() override;
    void StartLevel() override {}
    void SetUpGame();
    void TouchPlayer() {}
    void ClickAccuseBtn();
    // The verdict's end of level; works after this scene is gone.
    static void Endgame(LevelResult result);

private:
    void Select(int key);
};

}  // namespace moonvale
