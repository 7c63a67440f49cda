#pragma once
// The game-state machine: lobby, in game, end of game, one action each.
// All changes go through ChangeState; no transitions are registered.
#include "game/core/FSM.h"
#include "game/core/GameState.h"

namespace moonvale {

class GameManager;
class LobbyAction;
class InGameAction;
class EndgameAction;

class GameFSM : public FSM {
public:
    explicit GameFSM(GameManager* gameManager);

    GameState CurrentGameState = GameState::LOBBY;

    FSMState* lobbyGameState = nullptr;
    LobbyAction* lobbyGameAction = nullptr;
    FSMState* inGameState = nullptr;
    InGameAction* inGameAction = nullptr;
    FSMState* endGameState = nullptr;
    EndgameAction* endGameAction = nullptr;

    void ChangeState(GameState state);
};

}  // namespace moonvale
