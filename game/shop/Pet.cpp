/*
 * Takes a pet through a cycle of resting, running to a target and picking the next one. Update
 * drives it: while nextMoveTime lies ahead it calls Rest, otherwise Step, or PickNewPosition once
 * the target is close. PickNewPosition sets the target, the facing and the end of the rest
 * together.
 */
#include "game/shop/Pet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/ExampleCharacter.h"

namespace moonvale {

namespace {
constexpr float kGravity = -9.81f;
constexpr float kTrickBlock = 4.f, kTrickRest = 1.f, kTrickRetry = 0.3f;
constexpr float kBelowTolerance = 0.05f;  // the ground contact sits at the feet, give or take rounding

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

// Uniform inside the unit circle, then normalised: a random horizontal direction.
glm::vec3 RandomDirection() {
    for (;;) {
        float x = mv::Random::Range(-1.f, 1.f), z = mv::Random::Range(-1.f, 1.f);
        float len = std::sqrt(x * x + z * z);
        // Corner points would favour the diagonals and a length near zero would spoil the
        // division, so both are drawn again.
        if (len > 1e-3f && len <= 1.f) return {x / len, 0.f, z / len};
    }
}
}  // namespace

void Pet::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<mv::Animator>(true);
    controller = GetComponent<mv::CharacterController>();
    targetPosition = transform().position();
}

void Pet::Start() {
    // Fit the capsule to the figure's height.
    auto* r = gameObject()->GetComponentInChildren<mv::MeshRenderer>(true);
    if (!controller || !r || !r->mesh) return;
    glm::vec3 scale = r->transform().lossyScale();
    float h = (r->mesh->boundsMax.y - r->mesh->boundsMin.y) * scale.y;
    if (h <= 0.f) return;
    // Half the height puts the capsule's bottom at the feet: h 1 gives a centre at 0.5.
    controller->center = glm::vec3(0.f, h / 2.f, 0.f);
    controller->height = h;
    if (controller->stepOffset > h) controller->stepOffset = h * glm::length(transform().lossyScale());
}

void Pet::RegisterOwner(ExampleCharacter* newOwner, glm::vec3 offset, float maxDistance) {
    owner = newOwner;
    ownerOffset = offset;
    maxDistanceFromOwner = maxDistance;
}

void Pet::RemoveOwner() { owner.reset(); }

void Pet::DoAction() {
    if (animator) animator->SetTrigger("Action");
}

void Pet::SetRun(bool run) {
    if (animator) animator->SetBool("Run", run);
}

void Pet::Update() {
    if (!canMove_) return;
    const double now = mv::Time::time();
    glm::vec3 pos = transform().position();
    if (owner) {
        if (glm::distance(targetPosition, owner->transform().position()) >= maxDistanceFromOwner) {
            PickNewPosition();
            // Cancels the rest PickNewPosition has just set, so the pet sets off after its owner
            // this frame.
            nextMoveTime = now;
        }
        float d = glm::distance(pos, owner->transform().position());
        // Grows with the square of the distance: 5 away gives 7, while 10 away would give 22 and
        // is held at 20.
        speed = std::min(d * d / 5.f + 2.f, 20.f);
    } else {
        speed = 10.f;
    }
    if (nextMoveTime > now) {
        Rest(now);
        return;
    }
    // Height is left out; with 0.3 the target counts as reached within about 0.55.
    glm::vec3 toTarget = targetPosition - glm::vec3(pos.x, targetPosition.y, pos.z);
    if (glm::length(toTarget) < std::sqrt(squaredStoppingDistance)) PickNewPosition();
    else Step(mv::Time::deltaTime());
}

void Pet::Rest(double now) {
    SetRun(false);
    if (actionFinishTime > now) return;
    if (mv::Random::value() > actionRatio) {
        actionFinishTime = now + kTrickRetry;
        return;
    }
    DoAction();
    actionFinishTime = now + kTrickBlock;
    // At time 10 with the move due at 10.2, a trick delays it to 11 and bars another until 14.
    nextMoveTime = std::max(nextMoveTime, now + kTrickRest);
}

void Pet::Step(float dt) {
    SetRun(true);
    glm::vec3 pos = transform().position();
    glm::vec3 flat = Flat(targetPosition - pos);
    float dist = glm::length(flat);
    // Capped at dist so a long frame cannot overshoot the target.
    glm::vec3 motion = dist > 0.f ? flat / dist * std::min(speed * dt, dist) : glm::vec3(0.f);
    motion.y += kGravity * dt;
    // Without a controller nothing here would stop the fall, so the vertical part is dropped.
    if (controller) controller->Move(motion);
    else transform().SetPosition(pos + Flat(motion));
    // Turn toward the target by at most rotationSpeed degrees this frame.
    glm::quat from = transform().rotation();
    float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * targetRotation)));
    // The same turn can read as 300 or 60 degrees; the shorter one counts.
    if (angle > 180.f) angle = 360.f - angle;
    // At 360 degrees per second, a 0.02 second frame allows 7.2 degrees, so 90 to go gives t 0.08.
    float t = angle <= 1e-3f ? 1.f : std::min(1.f, rotationSpeed * dt / angle);
    transform().SetRotation(glm::slerp(from, targetRotation, t));
}

void Pet::PickNewPosition() {
    SetRun(false);
    nextMoveTime = mv::Time::time() + mv::Random::Range(minRestTime, maxRestTime);
    float sign = mv::Random::Range(0, 2) == 0 ? -1.f : 1.f;
    glm::vec3 dir = RandomDirection() * sign;
    glm::vec3 pos = transform().position();
    pickedFrom = owner ? owner->transform().position() + ownerOffset : pos;
    float radius = owner ? maxDistanceFromOwner : randomRadius;
    // The inner max keeps the range in order when radius is below 2.
    targetPosition = pickedFrom + dir * mv::Random::Range(2.f, std::max(2.f, radius));
    targetPosition.y = pos.y;
    glm::vec3 look = Flat(targetPosition - pos);
    if (glm::length(look) > 1e-4f) targetRotation = mv::Transform::LookRotation(glm::normalize(look));
}

void Pet::OnControllerColliderHit(const mv::ControllerHit& hit) {
    // The ground under its feet and other pets do not stop it.
    if ((hit.gameObject && hit.gameObject->CompareTag("Pet")) || hit.point.y < transform().position().y + kBelowTolerance) return;
    // The target now counts as reached, so Update picks another instead of pushing on.
    targetPosition = transform().position();
}

}  // namespace moonvale
