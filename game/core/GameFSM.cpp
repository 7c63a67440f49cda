/*
 * Builds the three game states with one action each and switches between them by enum value. The
 * enum's integer serves as the state id, so ChangeState can find its target with a plain look-up.
 */
#include "game/core/GameFSM.h"

#include "engine/core/Debug.h"
#include "game/core/EndgameAction.h"
#include "game/core/InGameAction.h"
#include "game/core/LobbyAction.h"

namespace moonvale {

GameFSM::GameFSM(GameManager* gameManager) : FSM("Game FSM") {
    lobbyGameState = AddState(static_cast<int>(GameState::LOBBY));
    inGameState = AddState(static_cast<int>(GameState::IN_GAME));
    endGameState = AddState(static_cast<int>(GameState::END_GAME));
    // Each action takes its state as owner, so the states come first. AddAction then hands the
    // action over for deletion; the pointers kept here own nothing.
    lobbyGameAction = new LobbyAction(gameManager, lobbyGameState);
    inGameAction = new InGameAction(gameManager, inGameState);
    endGameAction = new EndgameAction(gameManager, endGameState);
    lobbyGameState->AddAction(lobbyGameAction);
    inGameState->AddAction(inGameAction);
    endGameState->AddAction(endGameAction);
}

void GameFSM::ChangeState(GameState state) {
    // Set before the switch, so code that runs during the change already reads the new state.
    CurrentGameState = state;
    FSMState* target = GetState(static_cast<int>(state));
    if (!target) {
        mv::Debug::LogError(std::to_string(static_cast<int>(state)) + " has not been set up.");
        return;
    }
    ChangeToState(target);
}

}  // namespace moonvale
