/*
 * Lets the player pick one suspect of the current level and accuse them. SetUpGame builds a button
 * per suspect, Select records the choice in the instance and in the static accusation, and
 * ClickAccuseBtn moves on to the next scene. Endgame then works from the static accusation alone,
 * so it needs no live instance.
 */
#include "game/standin/LobbyManager.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/standin/StandInButton.h"

namespace moonvale {

mv::Ref<LobbyManager> LobbyManager::instance;
Accusation LobbyManager::accusation;

void LobbyManager::Awake() {
    LevelManager::Awake();
    instance = this;
    MakeStandInButton(&transform(), "AccuseBtn", [this] { ClickAccuseBtn(); });
}

void LobbyManager::Start() {
    // Drops the choice left by an earlier level, since the static accusation outlives each
    // instance.
    accusation = Accusation{-1, Pick::Wrong, Outcome()};
    LevelManager::Start();
}

void LobbyManager::SetUpGame() {
    Level* level = nullptr;
    int count = IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level)
                    ? static_cast<int>(level->dictCharacter.size())
                    : 0;
    // Keys count up from 0, so a record with four suspects gives Suspect0 to Suspect3.
    for (int key = 0; key < count; ++key)
        MakeStandInButton(&transform(), "Suspect" + std::to_string(key), [this, key] { Select(key); });
    if (GameManager::Instance->MainCamera()) GameManager::Instance->MainCamera()->CamType = CameraType::Ingame;
    GameManager::Instance->GameStateController()->ChangeState(GameState::IN_GAME);
}

void LobbyManager::Select(int key) {
    Level* level = nullptr;
    IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level);
    ID = key;
    // With Roler 2, only Suspect2 gives Right; a missing record gives Wrong.
    pick = level && level->Roler == key ? Pick::Right : Pick::Wrong;
    accusation.ID = ID;
    accusation.pick = pick;
}

void LobbyManager::ClickAccuseBtn() {
    // Needs a selected suspect, and End stops a second tap from loading the scene again.
    if (ID < 0 || End) return;
    GameManager::Instance->LoadScene();
    End = true;
}

void LobbyManager::Endgame(LevelResult result) { LevelManager::EndGameOn(*accusation.outcome, result); }

}  // namespace moonvale
