#pragma once
// Base of the three game actions: notifies Entered and Exited subscribers.
#include "engine/core/Event.h"
#include "game/core/FSMAction.h"

namespace moonvale {

class GameManager;

class MevaltFSMAction : public FSMAction {
public:
    MevaltFSMAction(GameManager* gameManager, FSMState* owner) : FSMAction(owner), gameManager_(gameManager) {}

    mv::Event<> Entered;
    mv::Event<> Exited;

    GameManager* GetGameManager() const { return gameManager_; }

    void OnEnter() override;
    void OnExit() override;

private:
    GameManager* gameManager_;
};

}  // namespace moonvale
