#pragma once
// A small animal that rests (sometimes doing a trick) and runs to a new spot:
// around where it stands, or near its owner once one is registered.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/physics/CharacterController.h"

namespace moonvale {

class ExampleCharacter;

class Pet : public mv::Component {
public:
    float minRestTime = 1.f, maxRestTime = 3.f;  // seconds of rest between moves
    float actionRatio = 0.3f;                    // chance of a trick while resting
    float speed = 10.f;
    float rotationSpeed = 360.f;  // degrees per second
    float squaredStoppingDistance = 0.3f;
    float randomRadius = 25.f;
    mv::Ref<mv::Animator> animator;  // the one in its children unless set
    mv::Ref<mv::CharacterController> controller;
    glm::vec3 targetPosition{0.f};
    glm::quat targetRotation{1.f, 0.f, 0.f, 0.f};
    double nextMoveTime = 0.0;  // game-time clock
    mv::Ref<ExampleCharacter> owner;
    glm::vec3 ownerOffset{0.f};
    float maxDistanceFromOwner = 0.f;
    double actionFinishTime = 0.0;
    // Where the current target was picked from (the pet, or its owner plus offset).
    glm::vec3 pickedFrom{0.f};

    bool CanMove() const { return canMove_; }
    void SetCanMove(bool v) { canMove_ = v; }

    void RegisterOwner(ExampleCharacter* newOwner, glm::vec3 offset, float maxDistance);
    void RemoveOwner();
    // Fires the "Action" trick.
    void DoAction();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnControllerColliderHit(const mv::ControllerHit& hit) override;

private:
    void PickNewPosition();
    void Rest(double now);
    void Step(float dt);
    void SetRun(bool run);
    bool canMove_ = true;
};

}  // namespace moonvale
