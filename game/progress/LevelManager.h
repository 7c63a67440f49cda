#pragma once
// Base of a level scene's controller: registers the level with the game
// controller and turns the first end-of-level request into the end of game.
#include <memory>

#include "engine/core/Component.h"
#include "game/core/GameState.h"

namespace moonvale {

// What a level decided. Shared with the game controller so that it stays
// readable after the level scene (and its controller) is unloaded.
struct LevelOutcome {
    LevelResult result = LevelResult::NotDecided;
};

class LevelManager : public mv::Component {
public:
    static LevelManager* Instance;

    LevelResult Result() const { return outcome_->result; }
    void SetResult(LevelResult r) { outcome_->result = r; }
    const std::shared_ptr<LevelOutcome>& Outcome() const { return outcome_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void SetUpLevelEnvironment();
    virtual void ResetLevelState();
    virtual void StartLevel() = 0;
    virtual void EndGame(LevelResult levelResult);

    // The end-of-level rule on an outcome whose controller may already be gone.
    static void EndGameOn(LevelOutcome& outcome, LevelResult levelResult);

private:
    std::shared_ptr<LevelOutcome> outcome_ = std::make_shared<LevelOutcome>();
};

}  // namespace moonvale
