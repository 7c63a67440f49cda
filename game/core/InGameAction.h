/*
 * Declares the in-game action, which keeps the tutorial and lobby manager looked up on entering
 * for use in its updates.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/core/MevaltFSMAction.h"

namespace moonvale {

class UITutorial;
class LobbyManager;

class InGameAction : public MevaltFSMAction {
public:
    using MevaltFSMAction::MevaltFSMAction;

    mv::Ref<UITutorial> uiTutorial;
    mv::Ref<LobbyManager> lobbyManager;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace moonvale
