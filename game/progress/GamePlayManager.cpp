/*
 * Publishes the component as IGameplayManager::Main in Awake and withdraws it on destruction
 * unless another has replaced it.
 */
#include "game/progress/GamePlayManager.h"

namespace moonvale {

IGameplayManager* IGameplayManager::Main = nullptr;

void GamePlayManager::Awake() { IGameplayManager::Main = this; }
void GamePlayManager::OnDestroy() {
    if (IGameplayManager::Main == this) IGameplayManager::Main = nullptr;
}

}  // namespace moonvale
