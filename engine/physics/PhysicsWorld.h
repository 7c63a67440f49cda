#pragma once
// The Bullet world as an engine service: steps in the engine's fixed step
// (0.02 s), keeps colliders in sync with their transforms, and sends trigger
// enter/exit events.
//
// Trigger rule (as common engines do): a pair of overlapping colliders produces
// events when at least one is a trigger and at least one has a Rigidbody or is a
// CharacterController. Two static colliders never do. Events go to every
// component of both objects (disabled ones too), once on entry and once on exit,
// compared step to step. A pair whose collider leaves the world (disabled or
// destroyed) is dropped without an exit event.
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btTransform;

namespace mv {

class Collider;

struct SweepHit {
    Collider* collider = nullptr;
    float fraction = 1.f;  // of the swept distance
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
};

class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    int order() const override { return -100; }
    void OnFixedStep(float dt) override;

    btDiscreteDynamicsWorld& world() { return *world_; }
    void Add(Collider* c);
    void Remove(Collider* c, bool keepPairs = false);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    void SyncTransforms();
    void SetGravity(const glm::vec3& g);
    glm::vec3 gravity() const { return gravity_; }

    // Exact tests for primitive shapes (RayCaster); RaycastWithBullet asks Bullet
    // for every shape and is kept as the reference the exact path is checked against.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    bool RaycastWithBullet(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask);
    // Closest blocking (non-trigger) collider met by a convex shape moved from
    // `from` to `to`, ignoring `self`; only surfaces it moves into count.
    bool Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
               const btCollisionObject* self, SweepHit& hit);

    // The collider a Bullet object belongs to (null for a query's probe).
    static Collider* ColliderOf(const btCollisionObject* o);
    static bool OnLayers(const btCollisionObject* o, int layerMask);

private:
    using Pair = std::pair<Collider*, Collider*>;
    void UpdateTriggers();
    void CollectTriggerPairs(Collider* trigger, std::set<Pair>& out);
    void PullDynamicBodies();
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool exact);

    struct Parts;
    std::unique_ptr<Parts> parts_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::vector<Collider*> colliders_;
    std::set<Pair> overlaps_;
    glm::vec3 gravity_{0.f, -9.81f, 0.f};
};

}  // namespace mv
