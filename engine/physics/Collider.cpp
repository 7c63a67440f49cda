/*
 * Keeps a Bullet object in step with its component. Enabling builds a shape, then an object around
 * it, and registers it with the world; disabling unregisters and frees them. SyncToWorld compares
 * transform version, shape key, trigger flag and scale with the recorded values, then either moves
 * the object or rebuilds it. Simulated poses come back through PullFromBody. A non-null world_
 * marks the object as registered.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace mv {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) RemoveFromWorld();
}

void Collider::OnEnable() { AddToWorld(Engine::Get().Module<PhysicsWorld>()); }
void Collider::OnDisable() { RemoveFromWorld(); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

btTransform Collider::BodyTransform() const {
    const Transform& t = transform();
    return ToBt(t.position(), t.rotation());
}

void Collider::AddToWorld(PhysicsWorld& world) {
    if (world_) return;
    BuildShape();
    BuildObject();
    world_ = &world;
    world.Add(this);
    syncedVersion_ = transform().version();
}

void Collider::RemoveFromWorld() {
    if (!world_) return;
    // Order matters: the world lets go of the object first, then the object goes before shape_,
    // which it points to, and shape_ before inner_, which it may wrap.
    world_->Remove(this);
    world_ = nullptr;
    object_.reset();
    shape_.reset();
    inner_.reset();
}

void Collider::BuildShape() {
    // Absolute values keep a mirrored object, with a negative scale, from producing negative
    // sizes.
    builtScale_ = glm::abs(transform().lossyScale());
    inner_ = MakeShape(builtScale_);
    builtKey_ = shapeKey();  // after MakeShape, which may note what it was built from
    builtTrigger_ = isTrigger;
    if (!offsetsByCenter() || center == glm::vec3(0.f)) {
        shape_ = std::move(inner_);
        return;
    }
    // A compound does not own its children, so inner_ must keep the primitive alive. The offset is
    // scaled too: center.y 1 at scale 2 puts the shape 2 units up.
    auto compound = std::make_unique<btCompoundShape>(false, 1);
    btTransform local(btQuaternion::getIdentity(), ToBt(center * builtScale_));
    compound->addChildShape(local, inner_.get());
    shape_ = std::move(compound);
}

void Collider::BuildObject() {
    Rigidbody* rb = attachedRigidbody();
    // A character controller takes the other branch even with a Rigidbody beside it, so the
    // simulation does not move it.
    if (rb && rb->isActiveAndEnabled() && !isCharacterController()) {
        const float mass = rb->simulatedMass();
        btVector3 inertia(0, 0, 0);
        // Mass 0 means an immovable body to Bullet, and its inertia stays zero.
        if (mass > 0.f) shape_->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(BodyTransform());
        body->setInterpolationWorldTransform(body->getWorldTransform());
        rb->InitBody(*body);
        object_ = std::move(body);
    } else {
        object_ = std::make_unique<btCollisionObject>();
        object_->setCollisionShape(shape_.get());
        object_->setWorldTransform(BodyTransform());
        object_->setCollisionFlags(isCharacterController()
                                       ? btCollisionObject::CF_KINEMATIC_OBJECT |
                                             btCollisionObject::CF_CHARACTER_OBJECT
                                       : btCollisionObject::CF_STATIC_OBJECT);
    }
    if (isTrigger)
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object_->setUserPointer(this);
}

void Collider::Rebuild() {
    if (!world_) return;
    PhysicsWorld& world = *world_;
    if (auto* body = btRigidBody::upcast(object_.get())) {
        // The old body is about to be destroyed, so its velocity is handed to the Rigidbody first.
        if (Rigidbody* rb = attachedRigidbody()) rb->StashVelocity(ToGlm(body->getLinearVelocity()));
    }
    // Keeping the overlap pairs stops a mere rebuild from looking like an exit followed by a new
    // enter.
    world.Remove(this, /*keepPairs=*/true);
    world_ = nullptr;
    object_.reset();
    shape_.reset();
    inner_.reset();
    AddToWorld(world);
}

bool Collider::SyncToWorld() {
    if (!world_) return false;
    const unsigned v = transform().version();
    const bool fieldsChanged = shapeKey() != builtKey_ || isTrigger != builtTrigger_;
    if (v == syncedVersion_ && !fieldsChanged) return false;
    // Scale is baked into the shape, so a scale change needs a rebuild, while a plain move or turn
    // does not.
    if (fieldsChanged || glm::abs(transform().lossyScale()) != builtScale_) {
        Rebuild();
        return true;
    }
    object_->setWorldTransform(BodyTransform());
    object_->setInterpolationWorldTransform(object_->getWorldTransform());
    // A sleeping body would otherwise ignore its new pose, for example hang in the air after being
    // moved.
    if (!object_->isStaticOrKinematicObject()) object_->activate(true);
    // Queries can run before the next step, so the bounds are refreshed at once.
    world_->world().updateSingleAabb(object_.get());
    syncedVersion_ = v;
    return true;
}

void Collider::PullFromBody() {
    const btTransform& t = object_->getWorldTransform();
    transform().SetPosition(ToGlm(t.getOrigin()));
    transform().SetRotation(ToGlm(t.getRotation()));
    // Recorded after the writes, so the next sync does not take the simulated pose for an outside
    // change and push it back.
    syncedVersion_ = transform().version();
}

}  // namespace mv
