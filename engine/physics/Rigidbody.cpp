/*
 * Carries the component's fields and calls over to the Bullet body that its collider provides.
 * body() looks that body up on each call instead of keeping a pointer, because a collider rebuild
 * replaces it. applied_ remembers the field values last pushed, so ApplySettings does work only
 * after a change. A linear velocity set while there is no body waits in pendingVelocity_ until
 * InitBody hands it over.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace mv {

// Takes the first collider that is not a character controller; further colliders on the object are
// ignored here.
Collider* Rigidbody::collider() const {
    for (Collider* c : gameObject()->GetComponents<Collider>())
        if (!c->isCharacterController()) return c;
    return nullptr;
}

btRigidBody* Rigidbody::body() const {
    Collider* c = collider();
    btCollisionObject* o = c ? c->collisionObject() : nullptr;  // none while the collider is off
    return o ? btRigidBody::upcast(o) : nullptr;
}

// The collider turns into (or back from) a rigid body.
void Rigidbody::OnEnable() {
    if (Collider* c = collider(); c && c->inWorld()) c->Rebuild();
}
void Rigidbody::OnDisable() {
    if (Collider* c = collider(); c && c->inWorld()) c->Rebuild();
}

glm::vec3 Rigidbody::velocity() const {
    btRigidBody* b = body();
    return b ? ToGlm(b->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    btRigidBody* b = body();
    if (!b) {
        pendingVelocity_ = v;
        return;
    }
    b->setLinearVelocity(ToBt(v));
    // A sleeping body would not move with its new velocity until something woke it.
    b->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    btRigidBody* b = body();
    return b ? ToGlm(b->getAngularVelocity()) : glm::vec3(0.f);
}

// Without a body the value is dropped; only linear velocity is kept for later.
void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* b = body()) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || isKinematic) return;
    ApplySettings();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        // Multiplying by mass cancels Bullet's division by it: with mass 2 and acceleration 3 the
        // force is 6, which accelerates the body by 3 again.
        case ForceMode::Acceleration: b->applyCentralForce(f * mass); break;
        case ForceMode::Impulse: b->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f); break;
    }
    b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = body();
    return b && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = body()) b->activate(true);
}

void Rigidbody::ApplySettings() {
    btRigidBody* b = body();
    if (!b || current() == applied_) return;
    if (isKinematic != applied_.isKinematic) {
        // Recorded before the rebuild, so that an ApplySettings call arriving during it would not
        // start another one. collider() cannot be null here, since body() found a body through it.
        applied_.isKinematic = isKinematic;
        collider()->Rebuild();  // a new Bullet body; InitBody applies the rest
        return;
    }
    Apply(*b);
}

// Skips the comparison with applied_, because world gravity is not among the values stored there.
void Rigidbody::Reapply() {
    if (btRigidBody* b = body()) Apply(*b);
}

void Rigidbody::InitBody(btRigidBody& b) {
    Apply(b);
    if (!isKinematic) b.setLinearVelocity(ToBt(pendingVelocity_));
    // Cleared for kinematic bodies too, so an old velocity cannot turn up on a later body.
    pendingVelocity_ = glm::vec3(0.f);
}

void Rigidbody::Apply(btRigidBody& b) {
    applied_ = current();
    if (isKinematic) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must stay active for Bullet to keep following its transform.
        b.setActivationState(DISABLE_DEACTIVATION);
        return;
    }
    btVector3 inertia(0, 0, 0);
    b.getCollisionShape()->calculateLocalInertia(mass, inertia);
    b.setMassProps(mass, inertia);
    // setMassProps changes only the local inertia; this refreshes the world-space tensor that
    // torques use.
    b.updateInertiaTensor();
    b.setDamping(drag, angularDrag);
    b.setAngularFactor(freezeRotation ? 0.f : 1.f);
    // Keeps the world from overwriting the body's own gravity, which would undo useGravity ==
    // false.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const auto* pw = Engine::Get().FindModule<PhysicsWorld>();
    const glm::vec3 g = pw ? pw->gravity() : glm::vec3(0.f, -9.81f, 0.f);
    b.setGravity(useGravity ? ToBt(g) : btVector3(0, 0, 0));
    b.activate(true);
}

}  // namespace mv
