/*
 * Moves a figure by dragging, over x and z with MoveAround or along x with MoveOnX. Both turn the
 * pointer's travel since the last frame into a target velocity, which Glide eases towards and
 * hands to the CharacterController. A call makes one frame's step, so it has to be repeated for as
 * long as the figure should move.
 */
#include "game/movement/SelectMove.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/CharacterController.h"

namespace moonvale {

mv::Ref<SelectMove> SelectMove::instance;

void SelectMove::Awake() { instance = this; }
void SelectMove::Start() { controller = GetComponent<mv::CharacterController>(); }
void SelectMove::PositionAround() { transform().SetPosition({0.f, 0.f, 4.f}); }
void SelectMove::PositiononX() { transform().SetPosition({-0.5f, 0.f, -3.8f}); }
void SelectMove::SetActive(bool Active) { gameObject()->SetActive(Active); }

void SelectMove::Glide(glm::vec3 target, bool depth) {
    // At dt 0.02, k is 0.04: a drag of 50 to the left gives target.x 50, velocity.x 2 from rest
    // and, at speed 5, a step of 0.2. The clamp keeps a long frame from overshooting.
    float k = std::clamp(2.f * mv::Time::deltaTime(), 0.f, 1.f);
    velocity.x += (target.x - velocity.x) * k;
    velocity.y += (target.y - velocity.y) * k;
    velocity.z += ((depth ? target.z : 0.f) - velocity.z) * k;
    if (controller) controller->Move(velocity * speed * mv::Time::deltaTime());
}

void SelectMove::MoveAround() {
    if (mv::Input::GetMouseButtonDown(0)) {
        isMoving = true;
        previousOffset = mv::Input::mousePosition();
    }
    if (mv::Input::GetMouseButtonUp(0)) isMoving = false;
    // With no drag the target stays zero, so the figure coasts to rest instead of stopping at
    // once.
    glm::vec3 target(0.f);
    if (isMoving) {
        offset = mv::Input::mousePosition();
        deltaPos = offset - previousOffset;
        previousOffset = offset;
        target = {-deltaPos.x, 0.f, -deltaPos.y};
    }
    Glide(target, true);
}

void SelectMove::MoveOnX() {
    // Unlike MoveAround, the press is not recorded: the first held frame jumps from the last position.
    if (mv::Input::GetMouseButtonDown(0)) isMoving = true;
    if (mv::Input::GetMouseButtonUp(0)) isMoving = false;
    glm::vec3 target(0.f);
    if (isMoving) {
        offset = mv::Input::mousePosition();
        deltaPos = offset - previousOffset;
        previousOffset = offset;
        target = {-deltaPos.x, 0.f, 0.f};
    }
    Glide(target, false);
}

}  // namespace moonvale
