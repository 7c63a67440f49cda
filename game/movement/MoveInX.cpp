/*
 * Opens on Cam1, switches to Cam2, then shows the figure and slides it sideways with the finger.
 * Two routines started together in Start time the opening, while Update already samples the
 * pointer and eases velocity. That velocity is applied only once the figure is active.
 */
#include "game/movement/MoveInX.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/movement/PlayerFigure.h"

namespace moonvale {

glm::vec2 MoveInX::ReferencePointer() {
    float w = static_cast<float>(std::max(1, mv::Input::screenSize().x));
    // Both axes use the width's factor, keeping drags in proportion: on a 540-wide screen 10
    // pixels count as 20.
    return mv::Input::mousePosition() * (1080.f / w);
}

void MoveInX::Start() {
    if (GameManager::Instance) Cam = GameManager::Instance->cameraBrain;
    if (Cam1) Cam1->gameObject()->SetActive(true);
    if (Cam2) Cam2->gameObject()->SetActive(false);
    isMoving = false;
    if (LobbyManager::instance) LobbyManager::instance->SetUpGame();
    if (Player) Player->gameObject()->SetActive(false);
    StartCoroutine(DelayStart());
    StartCoroutine(DelayStart1());
}

mv::Routine MoveInX::DelayStart() {
    co_await mv::Wait(kSwitchDelay);
    if (Cam1) Cam1->gameObject()->SetActive(false);
    if (Cam2) Cam2->gameObject()->SetActive(true);
}

mv::Routine MoveInX::DelayStart1() {
    // Counted from Start like the other routine, so the figure appears 1.2 s after the view
    // switches.
    co_await mv::Wait(kStartDelay);
    if (Player) Player->gameObject()->SetActive(true);
    if (LobbyManager::instance) LobbyManager::instance->StartGame = true;
}

void MoveInX::Update() {
    if (mv::Input::GetMouseButtonDown(0)) {
        isMoving = true;
        previousOffset = ReferencePointer();
    }
    if (mv::Input::GetMouseButtonUp(0)) isMoving = false;
    float dt = mv::Time::deltaTime();
    // The clamp keeps a frame longer than 0.1 s from overshooting the target.
    float v = std::clamp(speedVel * dt, 0.f, 1.f);
    glm::vec2 target(0.f);
    if (isMoving) {
        offset = ReferencePointer();
        deltaPos = offset - previousOffset;
        previousOffset = offset;
        target = {deltaPos.x, 0.f};
    }
    // With the finger up the target is zero, so this same easing makes the glide. At 60 frames a
    // second a 12-unit drag lifts velocity from 0 to 2, which times speed 5 moves the figure at 10
    // units per second.
    velocity.x += (target.x - velocity.x) * v;
    velocity.y += (target.y - velocity.y) * v;
    velocity.z += (0.f - velocity.z) * v;
    if (!Player || !Player->gameObject()->activeInHierarchy()) {
        moving_ = false;
        return;
    }
    glm::vec3 before = Player->transform().position();
    Player->Move(velocity * speed * dt);
    glm::vec3 moved = Player->transform().position() - before;
    moving_ = dt > 0.f && glm::length(moved) / dt > 0.01f;
    PlayerFigure::SetWalking(*Player->gameObject(), moving_);
}

}  // namespace moonvale
