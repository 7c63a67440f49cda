/*
 * Finds the closest surface along a ray in two ways: Cast walks objects in order of distance, and
 * CastWithBullet makes one world query. In Cast, Collect fills and sorts candidates_, then
 * TestObject tries each one against a single running Hit whose fraction shrinks and limits the
 * tests after it. Fractions are in units of dir's length throughout, so dir need not be unit
 * length but must not be zero. candidates_ is scratch space that each cast overwrites, so one
 * RayCaster cannot serve two casts at the same time.
 */
#include "engine/physics/RayCaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayShapes.h"

namespace mv {
namespace {

// Bullet's closest-hit callback on the layers of a mask.
struct BulletRay : btCollisionWorld::ClosestRayResultCallback {
    BulletRay(const btVector3& from, const btVector3& to, int mask)
        : ClosestRayResultCallback(from, to), layerMask(mask) {
        // The sub-simplex cast is about twice as fast as GJK on capsules and spheres.
        m_flags |= btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    }
    // Replaces Bullet's group and mask filter, so only the layer mask decides which objects
    // CastWithBullet tests. Objects that reach BulletTest have already passed the same mask in
    // BoundsCollector.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::OnLayers(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                                      layerMask);
    }
    // Call only after hasHit(): without a hit the object is null and the point and normal were
    // never written.
    RayCaster::Hit result() const {
        return {m_collisionObject, ToGlm(m_hitPointWorld), glm::normalize(ToGlm(m_hitNormalWorld)),
                m_closestHitFraction};
    }
    int layerMask;
};

// The objects on the mask whose bounds the ray crosses, with where it enters them.
struct BoundsCollector : btBroadphaseRayCallback {
    BoundsCollector(const btVector3& from, const btVector3& to, int mask,
                    std::vector<RayCaster::Candidate>& out)
        : from(from), layerMask(mask), found(out) {
        // The cached values Bullet's tree walk expects (as its own ray test fills them).
        const btVector3 dir = (to - from).normalized();
        // A zero component gets a huge inverse instead of a division by zero. For direction (0,
        // -1, 0) the inverses are (large, -1, large) and the signs (0, 1, 0).
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        // The ray's length in world units, since dir is normalised here. Bounds entries come back
        // in the same units, and process divides by this to get a fraction: entering 1 unit along
        // a ray of length 4 gives 0.25.
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!PhysicsWorld::OnLayers(o, layerMask)) return true;
        const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        btScalar entry = 0.f;
        // An origin inside the bounds gives a negative entry, which is clamped to 0 so that the
        // object is among the first tried.
        if (btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, entry, 0.f, m_lambda_max))
            found.push_back({o, std::max(0.f, entry / m_lambda_max)});
        return true;
    }
    btVector3 from;
    int layerMask;
    std::vector<RayCaster::Candidate>& found;
};

// An exact test for one primitive, in its own space.
using ShapeTest = bool (*)(const btCollisionShape&, const glm::vec3& from, const glm::vec3& dir, ShapeHit&);

bool SphereTest(const btCollisionShape& s, const glm::vec3& from, const glm::vec3& dir, ShapeHit& h) {
    return RayShapes::Sphere(from, dir, static_cast<const btSphereShape&>(s).getRadius(), h);
}
// The downcasts in these three tests rely on ExactTestFor having matched the shape type first.
// Bullet's half height leaves out the caps, as RayShapes::Capsule expects.
bool CapsuleTest(const btCollisionShape& s, const glm::vec3& from, const glm::vec3& dir, ShapeHit& h) {
    const auto& c = static_cast<const btCapsuleShape&>(s);
    return RayShapes::Capsule(from, dir, c.getRadius(), c.getHalfHeight(), h);
}
bool BoxTest(const btCollisionShape& s, const glm::vec3& from, const glm::vec3& dir, ShapeHit& h) {
    // Bullet keeps a box's extents with the collision margin taken off; this getter adds it back
    // to give the full size.
    return RayShapes::Box(from, dir, ToGlm(static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin()), h);
}

// Returns null for a shape without an exact test, which sends the object to BulletTest.
ShapeTest ExactTestFor(const btCollisionShape& s) {
    switch (s.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return SphereTest;
        case CAPSULE_SHAPE_PROXYTYPE:
            // RayShapes::Capsule assumes the Y axis (index 1), so capsules along X or Z go to
            // Bullet.
            return static_cast<const btCapsuleShape&>(s).getUpAxis() == 1 ? CapsuleTest : nullptr;
        case BOX_SHAPE_PROXYTYPE:
            return BoxTest;
        default:
            return nullptr;
    }
}

// The shape to test and the pose of its space: a collider's centre wraps its
// primitive in a one-child compound.
const btCollisionShape* Primitive(const btCollisionObject& o, btTransform& pose) {
    const btCollisionShape* s = o.getCollisionShape();
    pose = o.getWorldTransform();
    if (s->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return s;
    const auto* compound = static_cast<const btCompoundShape*>(s);
    // An empty compound or one with several children has no single primitive; null makes
    // TestObject fall back to Bullet for the whole object.
    if (compound->getNumChildShapes() != 1) return nullptr;
    // The child transform is relative to the object, so it goes on the right: the result maps
    // child space to world space.
    pose = pose * compound->getChildTransform(0);
    return compound->getChildShape(0);
}

// Bullet's ray test on one object, keeping the hit if closer.
void BulletTest(btCollisionObject& o, const glm::vec3& origin, const glm::vec3& dir, int layerMask,
                RayCaster::Hit& hit) {
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin)),
        to(btQuaternion::getIdentity(), ToBt(origin + dir));
    BulletRay cb(from.getOrigin(), to.getOrigin(), layerMask);
    // Starting from the best fraction so far makes Bullet report only closer hits, so hasHit() is
    // also the test for replacing hit.
    cb.m_closestHitFraction = hit.fraction;
    btCollisionWorld::rayTestSingle(from, to, &o, o.getCollisionShape(), o.getWorldTransform(), cb);
    if (cb.hasHit()) hit = cb.result();
}

// Moves the ray into the shape's space, tests it there and brings the result back. The ray is only
// rotated and shifted, never scaled, so h.t is also the world fraction. With origin (0, 5, 0), dir
// (0, -10, 0) and a unit sphere at the world origin, h.t is 0.4 and the point (0, 1, 0).
void TestObject(btCollisionObject& o, const glm::vec3& origin, const glm::vec3& dir, int layerMask,
                RayCaster::Hit& hit) {
    btTransform pose;
    const btCollisionShape* shape = Primitive(o, pose);
    const ShapeTest test = shape ? ExactTestFor(*shape) : nullptr;
    if (!test) return BulletTest(o, origin, dir, layerMask, hit);
    const btMatrix3x3& basis = pose.getBasis();
    ShapeHit h;
    // v * basis is the inverse rotation (the basis is orthonormal).
    if (!test(*shape, ToGlm(pose.invXform(ToBt(origin))), ToGlm(ToBt(dir) * basis), h)) return;
    // The fraction starts at 1, so a surface exactly at the ray's end does not count.
    if (h.t >= hit.fraction) return;
    hit = {&o, origin + dir * h.t, glm::normalize(ToGlm(basis * ToBt(h.normal))), h.t};
}

}  // namespace

void RayCaster::Collect(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& dir,
                        int layerMask) {
    candidates_.clear();
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir);
    BoundsCollector collector(from, to, layerMask, candidates_);
    world.getBroadphase()->rayTest(from, to, collector);
    // The early exit in Cast depends on this order.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.entry < b.entry; });
}

bool RayCaster::Cast(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& dir, int layerMask,
                     Hit& hit) {
    Collect(world, origin, dir, layerMask);
    // Clears the caller's hit even when nothing is found, unlike CastWithBullet, which leaves it
    // untouched on a miss.
    hit = Hit{};
    for (const Candidate& c : candidates_) {
        // The first hit is not always the closest, because bounds may overlap. With entries 0.1,
        // 0.3 and 0.6, the first object may be hit at 0.5 and the second at 0.4; only then can the
        // third be skipped.
        if (c.entry >= hit.fraction) break;  // this and all further bounds lie beyond the best hit
        TestObject(*c.object, origin, dir, layerMask, hit);
    }
    return hit.object != nullptr;
}

bool RayCaster::CastWithBullet(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& dir,
                               int layerMask, Hit& hit) {
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir);
    BulletRay cb(from, to, layerMask);
    world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit = cb.result();
    return true;
}

}  // namespace mv
