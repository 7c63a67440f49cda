/*
 * Owns the Bullet world, steps it and answers ray, overlap and sweep queries. A fixed step pushes
 * changed transforms in, simulates, copies the poses of active dynamic bodies back and then works
 * out trigger events, so handlers see the new poses. Callbacks and queries get from a Bullet
 * object to its collider through the user pointer. The touching trigger pairs are kept from step
 * to step, and enters and exits are the differences between the old set and the new one.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/Rigidbody.h"

namespace mv {
namespace {

// Bullet's ray test loses precision with huge lengths: "infinite" rays stop here.
constexpr float kLongestRay = 10000.f;

// Gathers the colliders that touch one object, for trigger updates and sphere overlaps.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* s, int mask) : self(s), layerMask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && PhysicsWorld::OnLayers(o, layerMask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0.f) return 0;  // within the margin but not touching
        // Bullet may pass the two objects in either order, so the one that is not self is picked.
        const btCollisionObject* other =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other);
        // Called per contact point, so the same collider can turn up several times.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const btCollisionObject* self;
    int layerMask;
    std::vector<Collider*> found;
};

// Finds the closest solid surface in the way of a moving shape, passing over triggers and the
// mover itself. The direction is normalized, so from and to must differ; Sweep checks that.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* s)
        : ClosestConvexResultCallback(from, to), self(s), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && PhysicsWorld::ColliderOf(o) && !PhysicsWorld::ColliderOf(o)->isTrigger;
    }
    // Returning the current closest fraction without storing the hit ignores it and lets the sweep
    // go on. A capsule moving along (1, 0, 0) over a floor with normal (0, 1, 0) has dot product
    // 0, so the floor does not stop it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we already touch and move away from (or along) do not block.
        if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject* self;
    btVector3 dir;
};

// Simulation pairs by kind; queries filter by layer themselves.
struct Filter {
    int group, mask;
};
// Both sides' masks must accept a pair. A character therefore pairs with dynamic bodies but not
// with static ones, which its own sweeps deal with. Its test comes first because a controller also
// carries the kinematic flag.
Filter FilterFor(const btCollisionObject& o) {
    using P = btBroadphaseProxy;
    if (o.getCollisionFlags() & btCollisionObject::CF_CHARACTER_OBJECT)
        return {P::CharacterFilter, P::DefaultFilter};
    if (o.isStaticObject()) return {P::StaticFilter, P::AllFilter ^ P::StaticFilter};
    if (o.isKinematicObject())
        return {P::KinematicFilter, P::AllFilter ^ (P::StaticFilter | P::KinematicFilter)};
    return {P::DefaultFilter, P::AllFilter};
}

// Static colliders use a plain btCollisionObject, for which upcast gives null.
bool HasBody(const Collider* c) {
    return c->isCharacterController() || btRigidBody::upcast(c->collisionObject());
}

void SendTrigger(GameObject* to, Collider* other, bool enter) {
    // A handler may destroy components or change the list, so it works on a snapshot and checks
    // each reference before use.
    std::vector<Ref<Component>> comps;
    for (auto& c : to->components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->destroyed()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace

// Member order is lifetime order: the world is built after the dispatcher, broadphase and solver
// it points to, and destroyed before them.
struct PhysicsWorld::Parts {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    RayCaster rays;
};

PhysicsWorld::PhysicsWorld() : parts_(std::make_unique<Parts>()) {
    world_ = &parts_->world;
    world_->setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Loops over a copy because Remove erases from colliders_.
    for (Collider* c : std::vector<Collider*>(colliders_)) Remove(c);
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bodies hold their own gravity in Bullet, so the Rigidbodies are told once the world's value
    // has changed.
    for (Collider* c : colliders_)
        if (Rigidbody* rb = c->attachedRigidbody()) rb->Reapply();
}

void PhysicsWorld::Add(Collider* c) {
    btCollisionObject* o = c->collisionObject();
    const Filter f = FilterFor(*o);
    if (auto* body = btRigidBody::upcast(o))
        world_->addRigidBody(body, f.group, f.mask);
    else
        world_->addCollisionObject(o, f.group, f.mask);
    colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c, bool keepPairs) {
    btCollisionObject* o = c->collisionObject();
    if (auto* body = btRigidBody::upcast(o))
        world_->removeRigidBody(body);
    else if (o)
        world_->removeCollisionObject(o);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    if (keepPairs) return;
    // Drops pairs that name the departing collider, so no stale pointer stays behind. It also
    // means that a collider removed between steps causes no exit event.
    std::erase_if(overlaps_, [c](const Pair& p) { return p.first == c || p.second == c; });
}

void PhysicsWorld::SyncTransforms() {
    // A rebuild moves the collider to the end of colliders_; each is visited at least once.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (btRigidBody::upcast(c->collisionObject()))
            if (Rigidbody* rb = c->attachedRigidbody()) rb->ApplySettings();
        c->SyncToWorld();
    }
}

void PhysicsWorld::OnFixedStep(float dt) {
    SyncTransforms();
    // With 0 substeps Bullet advances by exactly dt in a single step, without interpolation;
    // keeping dt steady is up to the caller.
    world_->stepSimulation(dt, 0);
    PullDynamicBodies();
    UpdateTriggers();
}

void PhysicsWorld::PullDynamicBodies() {
    for (Collider* c : colliders_) {
        auto* body = btRigidBody::upcast(c->collisionObject());
        // Sleeping bodies have not moved, and static or kinematic ones take their pose from the
        // transform, not the other way round.
        if (body && !body->isStaticOrKinematicObject() && body->isActive()) c->PullFromBody();
    }
}

void PhysicsWorld::CollectTriggerPairs(Collider* trigger, std::set<Pair>& out) {
    OverlapCallback cb(trigger->collisionObject(), Physics::AllLayers);
    world_->contactTest(trigger->collisionObject(), cb);
    for (Collider* other : cb.found) {
        // Two colliders without a body do not trigger each other; at least one side needs a rigid
        // body or must be a character.
        if (!HasBody(trigger) && !HasBody(other)) continue;
        // Two overlapping triggers find each other, once from either side; ordering the pointers
        // makes both finds the same set entry.
        out.insert(std::minmax(trigger, other));
    }
}

// Pairs in the old set but not the new one are exits, the reverse are enters. Going from {AB, AC}
// to {AC, AD} sends an exit for AB, an enter for AD and nothing for AC. The set_difference calls
// need sorted input, which std::set provides.
void PhysicsWorld::UpdateTriggers() {
    std::set<Pair> now;
    for (Collider* c : colliders_)
        if (c->isTrigger) CollectTriggerPairs(c, now);
    std::vector<Pair> exits, enters;
    std::set_difference(overlaps_.begin(), overlaps_.end(), now.begin(), now.end(),
                        std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), overlaps_.begin(), overlaps_.end(),
                        std::back_inserter(enters));
    // Stored before handlers run, so a Remove made from a handler prunes the new set and the enter
    // check below notices it.
    overlaps_ = std::move(now);
    // Handlers may destroy or disable colliders: re-check each pair before sending.
    auto send = [this](const Pair& p, bool enter) {
        Ref<Collider> a = p.first, b = p.second;
        if (enter && !overlaps_.count(p)) return;
        if (a && b) SendTrigger(a->gameObject(), b.get(), enter);
        // Checked again because the first side's handlers may have destroyed either collider.
        if (a && b) SendTrigger(b->gameObject(), a.get(), enter);
    };
    for (const Pair& p : exits) send(p, false);
    for (const Pair& p : enters) send(p, true);
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o) {
    return static_cast<Collider*>(o->getUserPointer());
}

bool PhysicsWorld::OnLayers(const btCollisionObject* o, int layerMask) {
    const Collider* c = ColliderOf(o);
    // For layer 3 and mask 8, 8 >> 3 is 1, so the object passes. One without a collider fails.
    return c && ((layerMask >> c->gameObject()->layer()) & 1);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray, hit, maxDistance, layerMask, true);
}

bool PhysicsWorld::RaycastWithBullet(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray, hit, maxDistance, layerMask, false);
}

// Shared by both public casts: exact uses the world's own RayCaster, otherwise the ray goes
// through Bullet's test. The hit fraction is relative to the clamped length, so an infinite ray
// with fraction 0.0005 gives distance 5, given a unit direction.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool exact) {
    SyncTransforms();
    const float length = std::min(maxDistance, kLongestRay);
    // Written as a negation so that a NaN length is turned down along with zero and negative ones.
    if (!(length > 0.f)) return false;
    const glm::vec3 dir = ray.direction * length;
    RayCaster::Hit found;
    if (exact ? !parts_->rays.Cast(*world_, ray.origin, dir, layerMask, found)
              : !RayCaster::CastWithBullet(*world_, ray.origin, dir, layerMask, found))
        return false;
    Collider* c = ColliderOf(found.object);
    hit.collider = c;
    hit.gameObject = c->gameObject();
    // Stays null when the collider has no Bullet body, even if a Rigidbody component is present,
    // as with a disabled one.
    hit.rigidbody = btRigidBody::upcast(c->collisionObject()) ? c->attachedRigidbody() : nullptr;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.fraction * length;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
    SyncTransforms();
    btSphereShape sphere(radius);
    // The probe is a local object that is never added to the world, so there is nothing to take
    // out afterwards.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb(&probe, layerMask);
    world_->contactTest(&probe, cb);
    return cb.found;
}

// Works on the poses Bullet already has, so the caller must sync first. On false, hit is left
// untouched, which Descend relies on when it tests hit.collider.
bool PhysicsWorld::Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                         const btCollisionObject* self, SweepHit& hit) {
    if (from == to) return false;
    const btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
    SweepCallback cb(a.getOrigin(), b.getOrigin(), self);
    world_->convexSweepTest(&shape, a, b, cb);
    if (!cb.hasHit()) return false;
    // Not null here, because SweepCallback has already rejected objects without a collider.
    hit.collider = PhysicsWorld::ColliderOf(cb.m_hitCollisionObject);
    hit.fraction = cb.m_closestHitFraction;
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
    return true;
}

}  // namespace mv
