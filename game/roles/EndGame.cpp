/*
 * Looks up, every frame, the level whose outcome is on screen and puts its role's done portrait in
 * place of the plain one. LevelShown picks the level, the level manager supplies the record, and
 * SelectRole uses the role's value as the index into both portrait lists.
 */
#include "game/roles/EndGame.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/LevelManager.h"

namespace moonvale {

int EndGame::LevelShown() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return 0;
    int level = gm->CurrentLevel();
    // The level's outcome outlives its scene: the end screens show once it is gone.
    if (gm->CurrentResult() == LevelResult::Win) --level;
    // After a win at level 5 the current level is 6, so this gives 5.
    return level;
}

void EndGame::Update() {
    Level* record = nullptr;
    if (!IGameLevelManager::Instance || !IGameLevelManager::Instance->TryGetLevelData(LevelShown(), record) || !record)
        return;  // no record: the panel stays as it is
    SelectRole(record->Role);
}

void EndGame::SelectRole(Role role) {
    const int r = static_cast<int>(role);
    if (r < 0 || r >= static_cast<int>(CharacterDone.size()) || r >= static_cast<int>(CharacterRole.size())) return;
    mv::GameObject* done = CharacterDone[r].get();
    mv::GameObject* plain = CharacterRole[r].get();
    // The chosen portrait is skipped, so it is not switched off and on again each frame.
    for (auto& d : CharacterDone)
        if (d && d.get() != done) d->SetActive(false);
    for (auto& p : CharacterRole)
        if (p && p.get() != plain) p->SetActive(true);
    if (done) done->SetActive(true);
    if (plain) plain->SetActive(false);
}

}  // namespace moonvale
