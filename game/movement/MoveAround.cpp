/*
 * Prepares the line-up, then turns finger drags into movement of a character controller. Start
 * fills and spawns the suspects before the lobby is set up, and a delayed routine shows the figure
 * and opens the game. Each Update tracks the press and calls Step, which eases currentMovement
 * toward the drag, moves the figure and sets its walking state from the distance really covered.
 */
#include "game/movement/MoveAround.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/CharacterController.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/movement/PlayerFigure.h"
#include "game/progress/IGameLevelManager.h"

namespace moonvale {

void MoveAround::Start() {
    isMoving = false;
    if (Player) Player->gameObject()->SetActive(false);
    // Without a level manager the level is 0 and the spawner keeps the data it already has.
    CurrentLevel = IGameLevelManager::Instance ? IGameLevelManager::Instance->currentLevel() : 0;
    Level* level = nullptr;
    if (spawnSuspect && IGameLevelManager::Instance && IGameLevelManager::Instance->TryGetLevelData(CurrentLevel, level))
        spawnSuspect->FillFrom(*level);
    if (spawnSuspect) spawnSuspect->SpawnSuspect1();
    if (LobbyManager::instance) LobbyManager::instance->SetUpGame();
    StartGame = false;
    StartCoroutine(DelayStart());
}

mv::Routine MoveAround::DelayStart() {
    co_await mv::Wait(kStartDelay);
    StartGame = true;
    if (Player) Player->gameObject()->SetActive(true);
    if (LobbyManager::instance) LobbyManager::instance->StartGame = true;
}

void MoveAround::CheckSpeed() { CurrrentSpeed = LobbyManager::instance && LobbyManager::instance->Check ? 4.f : 10.f; }

void MoveAround::Update() {
    if (!Player) return;
    mv::Transform& t = Player->transform();
    // Keeps the figure upright; the y component of the quaternion all but cancels its turn.
    t.SetEulerAngles({0.f, t.rotation().y, 0.f});
    if (mv::Input::GetMouseButtonDown(0)) {
        isMoving = true;
        // Starting at the press point makes the first delta zero; otherwise the figure would jump
        // by the distance from the last drag's end.
        previousOffset = mv::Input::mousePosition();
    }
    if (mv::Input::GetMouseButtonUp(0)) isMoving = false;
    Step();
}

void MoveAround::Step() {
    float dt = mv::Time::deltaTime();
    glm::vec3 before = Player->transform().position();
    if (isMoving) {
        offset = mv::Input::mousePosition();
        deltaPos = offset - previousOffset;
        previousOffset = offset;
        glm::ivec2 screen = mv::Input::screenSize();
        // Dividing by the screen size makes the same share of the screen count alike on all
        // resolutions; max avoids a division by zero.
        deltaPos.x /= static_cast<float>(std::max(1, screen.x));
        deltaPos.y /= static_cast<float>(std::max(1, screen.y));
        float k = std::clamp(lerpTime * dt, 0.f, 1.f);
        // Covers the share k of the gap each frame. A 54-pixel drag on a 1080-wide screen at speed
        // 600 aims for 0.05 * 600 = 30; with k = 1/60 the first step reaches 0.5.
        currentMovement.x += (deltaPos.x * CurrrentSpeed - currentMovement.x) * k;
        currentMovement.y += (0.f - currentMovement.y) * k;
        currentMovement.z += (deltaPos.y * CurrrentSpeed * 2.f - currentMovement.z) * k;
        Player->Move(currentMovement * dt);
    } else {
        // Lifting the finger drops the eased movement at once, so there is no glide.
        currentMovement = glm::vec3(0.f);
        Player->Move(glm::vec3(0.f));
    }
    glm::vec3 moved = Player->transform().position() - before;
    // Measured from positions, so a figure held back by an obstacle does not count as walking;
    // height is left out.
    moving_ = dt > 0.f && glm::length(glm::vec2(moved.x, moved.z)) / dt > 0.01f;
    PlayerFigure::SetWalking(*Player->gameObject(), moving_);
}

}  // namespace moonvale
