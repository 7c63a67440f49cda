// The exact ray tests for spheres, capsules and boxes against Bullet's own ray
// test on the same collider: same hit or miss, and point, normal and distance
// within Bullet's convergence tolerance.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

enum class Kind { Sphere, Capsule, Box };

// A collider's pose and size; dims: sphere (radius), capsule (radius, height), box (size).
struct Body {
    Kind kind;
    glm::vec3 position{0.f}, euler{0.f}, scale{1.f}, center{0.f}, dims{1.f};
};

struct RayCase {
    const char* what;
    glm::vec3 origin, direction;
    float maxDistance = Physics::kInfinity;
    float tolerance = 0.015f;  // for the point and distance against Bullet
};

struct BodyCase {
    const char* what;
    Body body;
    std::vector<RayCase> rays;
};

Collider* Make(const Body& b) {
    auto* go = GameObject::Create("Target");
    go->transform().SetPosition(b.position);
    go->transform().SetEulerAngles(b.euler);
    go->transform().SetLocalScale(b.scale);
    Collider* c = nullptr;
    if (b.kind == Kind::Sphere) {
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = b.dims.x;
        c = s;
    } else if (b.kind == Kind::Capsule) {
        auto* s = go->AddComponent<CapsuleCollider>();
        s->radius = b.dims.x;
        s->height = b.dims.y;
        c = s;
    } else {
        auto* s = go->AddComponent<BoxCollider>();
        s->size = b.dims;
        c = s;
    }
    c->center = b.center;
    return c;
}

// A world point in the shape's own space (the collider's centre taken off).
glm::vec3 InShape(const Body& b, const Transform& t, const glm::vec3& world) {
    return glm::inverse(t.rotation()) * (world - t.position()) - b.center * glm::abs(t.lossyScale());
}

// Signed distance from the collider's surface, computed from its fields the way
// the colliders size themselves: sphere by the largest scale axis, capsule radius
// by the larger of X and Z, box and centre by the scale.
float SurfaceDistance(const Body& b, const Transform& t, const glm::vec3& world) {
    const glm::vec3 s = glm::abs(t.lossyScale());
    const glm::vec3 q = InShape(b, t, world);
    if (b.kind == Kind::Sphere) return glm::length(q) - b.dims.x * std::max(s.x, std::max(s.y, s.z));
    if (b.kind == Kind::Capsule) {
        const float r = b.dims.x * std::max(s.x, s.z);
        const float half = std::max(0.f, b.dims.y * s.y - 2.f * r) * 0.5f;
        return glm::length(q - glm::vec3(0, glm::clamp(q.y, -half, half), 0)) - r;
    }
    const glm::vec3 d = glm::abs(q) - b.dims * s * 0.5f;
    return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, std::max(d.y, d.z)), 0.f);
}

// Within 2 cm of a box's edge, where Bullet's normal blends the two faces.
bool NearBoxEdge(const Body& b, const Transform& t, const glm::vec3& world) {
    if (b.kind != Kind::Box) return false;
    const glm::vec3 s = glm::abs(t.lossyScale());
    const glm::vec3 q = InShape(b, t, world);
    const glm::bvec3 atFace = glm::greaterThan(glm::abs(q), b.dims * s * 0.5f - 0.02f);
    return int(atFace.x) + int(atFace.y) + int(atFace.z) > 1;
}

glm::vec3 SurfaceNormal(const Body& b, const Transform& t, const glm::vec3& p) {
    constexpr float h = 1e-3f;
    glm::vec3 n;
    for (int i = 0; i < 3; ++i) {
        glm::vec3 e(0.f);
        e[i] = h;
        n[i] = SurfaceDistance(b, t, p + e) - SurfaceDistance(b, t, p - e);
    }
    return glm::normalize(n);
}

class RaycastExactTest : public mvtest::EngineTest {
protected:
    PhysicsWorld& world() { return Engine::Get().Module<PhysicsWorld>(); }

    struct Hits {
        RaycastHit exact, bullet;
    };

    // Casts both ways and expects the same answer. Bullet's sub-simplex cast stops
    // up to about 1.5 cm short of the surface (much further along a grazing ray),
    // so this comparison is loose; ExpectOnSurface pins exactness.
    bool ExpectSameAsBullet(const Ray& ray, float maxDistance, int mask, float tolerance, Hits& h) {
        const bool hitExact = world().Raycast(ray, h.exact, maxDistance, mask);
        const bool hitBullet = world().RaycastWithBullet(ray, h.bullet, maxDistance, mask);
        EXPECT_EQ(hitExact, hitBullet);
        if (!hitExact || !hitBullet) return false;
        EXPECT_EQ(h.exact.collider, h.bullet.collider);
        EXPECT_EQ(h.exact.gameObject, h.bullet.gameObject);
        EXPECT_EQ(h.exact.rigidbody, h.bullet.rigidbody);
        const float alongRay = tolerance / std::max(Facing(ray, h), 0.1f);
        EXPECT_NEAR(h.exact.distance, h.bullet.distance, alongRay);
        EXPECT_NEAR(glm::distance(h.exact.point, h.bullet.point), 0.f, alongRay);
        // The exact point lies on the ray at the reported distance.
        EXPECT_NEAR(glm::distance(ray.GetPoint(h.exact.distance), h.exact.point), 0.f, 1e-4f);
        return true;
    }

    // Bullet tilts its normal by up to about 5 degrees; on a grazing ray, or near
    // an edge, it may report the other face's.
    static void ExpectBulletsNormal(const Ray& ray, const Hits& h) {
        if (Facing(ray, h) > 0.3f) {
            EXPECT_GT(glm::dot(h.exact.normal, h.bullet.normal), std::cos(glm::radians(6.f)));
        }
    }
    static float Facing(const Ray& ray, const Hits& h) {
        return std::abs(glm::dot(ray.direction, h.exact.normal));
    }

    static void ExpectOnSurface(const Body& b, const Collider& c, const RaycastHit& hit) {
        EXPECT_NEAR(SurfaceDistance(b, c.transform(), hit.point), 0.f, 1e-4f);
        EXPECT_GT(glm::dot(hit.normal, SurfaceNormal(b, c.transform(), hit.point)), 0.99999f);
    }
};

glm::vec3 Toward(glm::vec3 from, glm::vec3 to) { return glm::normalize(to - from); }

const glm::vec3 kDown{0, -1, 0}, kForward{0, 0, 1};

const std::vector<BodyCase>& Cases() {
    static const std::vector<BodyCase> cases = {
        {"unit sphere",
         {Kind::Sphere, {0, 0, 0}, {}, {1, 1, 1}, {}, {1, 0, 0}},
         {
             {"head on", {0, 0, -5}, kForward},
             {"from behind", {0, 0, 5}, -kForward},
             {"oblique, 30 degrees off the centre", {0.5f, 0, -5}, kForward},
             {"from above at an angle", {3, 4, 1}, Toward({3, 4, 1}, {0.2f, 0.3f, 0})},
             {"near the rim", {0.9f, 0, -5}, kForward, Physics::kInfinity, 0.03f},
             {"miss just outside the rim", {1.01f, 0, -5}, kForward},
             {"miss close past the surface, diagonal", {-5, 1.02f, -5}, Toward({-5, 0, -5}, {0, 0, 0})},
             {"starting inside", {0.2f, 0.1f, 0.3f}, Toward({0, 0, 0}, {1, 0, 1})},
             {"starting inside, through the centre", {0, 0, -0.5f}, kForward},
             {"pointing away", {0, 0, -5}, -kForward},
             {"stops short of the surface", {0, 0, -5}, kForward, 3.9f},
             {"reaches just past the surface", {0, 0, -5}, kForward, 4.1f},
         }},
        {"sphere scaled by its largest axis, offset by its centre",
         {Kind::Sphere, {1, 2, 3}, {0, 40, 10}, {1, 3, 2}, {0, 0.5f, 0}, {0.5f, 0, 0}},
         {
             {"from the side", {-6, 3, 3}, {1, 0, 0}},
             {"from above", {1.2f, 9, 3.1f}, kDown},
             {"starting inside", {1, 3, 3}, {1, 0, 0}},
         }},
        {"default capsule",
         {Kind::Capsule, {0, 0, 0}, {}, {1, 1, 1}, {}, {0.5f, 2, 0}},
         {
             {"cylinder head on", {0, 0.3f, -5}, kForward},
             {"cylinder, oblique", {0.3f, 0.1f, -5}, Toward({0.3f, 0.1f, -5}, {0, 0.2f, 0})},
             {"cylinder edge, where the cap begins", {0, 0.5f, -5}, kForward},
             {"top cap from above", {0, 5, 0}, kDown},
             {"top cap off its centre", {0.3f, 5, 0.1f}, kDown},
             {"bottom cap from below at an angle", {1, -4, 1}, Toward({1, -4, 1}, {0, -0.8f, 0})},
             {"top cap from the side, above the cylinder", {0, 0.8f, -5}, kForward},
             {"down the cylinder at a steep angle", {2, 5, 0}, Toward({2, 5, 0}, {0.5f, 0.2f, 0})},
             {"near the cylinder's rim", {0.45f, 0, -5}, kForward, Physics::kInfinity, 0.03f},
             {"miss just outside the cylinder", {0.51f, 0, -5}, kForward},
             {"miss past the cap's rim", {0.36f, 1.36f, -5}, kForward},
             {"starting inside the cylinder", {0.1f, 0.2f, 0}, kForward},
             {"starting inside a cap", {0, 0.8f, 0}, {0, 1, 0}},
         }},
        {"capsule lying along X, scaled and offset",
         {Kind::Capsule, {2, 1, 3}, {0, 0, 90}, {1, 2, 1}, {0, 0.2f, 0}, {0.4f, 3, 0}},
         {
             {"cylinder from above", {2, 6, 3.1f}, kDown},
             {"cap end on", {-8, 1, 3}, {1, 0, 0}},
             {"cap from above", {-0.6f, 6, 3}, kDown},
             {"oblique", {6, 4, -2}, Toward({6, 4, -2}, {2.5f, 1.1f, 3})},
             {"miss beside it", {2, 6, 3.45f}, kDown},
         }},
        {"box",
         {Kind::Box, {0, 0, 0}, {}, {1, 1, 1}, {}, {2, 1, 4}},
         {
             {"front face", {0.2f, 0.1f, -5}, kForward},
             {"top face at an angle", {1, 5, 1}, Toward({1, 5, 1}, {0.3f, 0.5f, 0.2f})},
             {"side face from the left", {-5, 0.2f, 1.5f}, {1, 0, 0}},
             {"near a corner", {0.98f, 0.48f, -5}, kForward},
             {"diagonal onto an edge region", {-4, 4, -6}, Toward({-4, 4, -6}, {-0.9f, 0.45f, -1.9f})},
             {"miss just past an edge", {1.01f, 0, -5}, kForward},
             {"miss close past a corner, diagonal",
              {-5, -5, -5},
              Toward({-5, -5, -5}, {-1.05f, -0.55f, -2.05f})},
             {"starting inside", {0.5f, 0, 1}, {1, 0, 0}},
             {"parallel to a face, outside", {-5, 0.51f, 0}, {1, 0, 0}},
         }},
        {"box rotated, scaled and offset",
         {Kind::Box, {3, 1, -2}, {20, 30, 10}, {1, 2, 1.5f}, {0.2f, 0, -0.3f}, {1, 1, 2}},
         {
             {"from the front", {3, 1, -10}, kForward},
             {"from above", {3.1f, 8, -2.2f}, kDown},
             {"from a diagonal", {8, 6, 3}, Toward({8, 6, 3}, {3, 1, -2})},
             {"from below", {2.9f, -8, -1.8f}, {0, 1, 0}},
             {"miss off to the side", {6, 1, -10}, kForward},
             {"starting inside", {3, 1, -2}, {0, 0, 1}},
         }},
    };
    return cases;
}

TEST_F(RaycastExactTest, PrimitivesAgreeWithBulletsOwnRayTest) {
    for (const BodyCase& b : Cases()) {
        Collider* c = Make(b.body);
        for (const RayCase& r : b.rays) {
            SCOPED_TRACE(std::string(b.what) + ": " + r.what);
            const Ray ray{r.origin, r.direction};
            Hits h;
            if (!ExpectSameAsBullet(ray, r.maxDistance, Physics::AllLayers, r.tolerance, h)) continue;
            ExpectOnSurface(b.body, *c, h.exact);
            ExpectBulletsNormal(ray, h);
        }
        DestroyImmediate(c->gameObject());
    }
}

}  // namespace

namespace {

glm::vec3 RandomPoint(float extent) {
    return {Random::Range(-extent, extent), Random::Range(-extent, extent), Random::Range(-extent, extent)};
}

// A crowded scene of every collider kind (meshes go to Bullet), posed, scaled,
// on several layers, some triggers and bodies: the closest hit, its collider and
// the mask and distance limits must come out as Bullet's own ray test has them.
TEST_F(RaycastExactTest, CrowdedSceneGivesTheSameClosestHitAsBullet) {
    Random::InitState(7);
    std::map<const Collider*, Body> bodies;
    for (int i = 0; i < 30; ++i) {
        Body b{static_cast<Kind>(i % 3),
               RandomPoint(5.f),
               RandomPoint(180.f),
               glm::vec3(Random::Range(0.5f, 2.f), Random::Range(0.5f, 2.f), Random::Range(0.5f, 2.f)),
               RandomPoint(0.3f),
               glm::vec3(Random::Range(0.3f, 1.f), Random::Range(1.f, 3.f), Random::Range(0.3f, 2.f))};
        Collider* c = Make(b);
        bodies[c] = b;
        c->gameObject()->SetLayer(i % 4);
        c->isTrigger = i % 5 == 0;
        if (i % 7 == 0) c->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    }
    auto* ground = GameObject::Create("Ground")->AddComponent<MeshCollider>();
    ground->mesh = Mesh::Plane({30, 30});
    ground->transform().SetPosition({0, -6, 0});
    auto* rock = GameObject::Create("Rock")->AddComponent<MeshCollider>();
    rock->mesh = Mesh::Sphere(1.5f);
    rock->convex = true;
    rock->transform().SetPosition({2, 2, 2});
    auto* walker = GameObject::Create("Walker")->AddComponent<CharacterController>();
    walker->center = {0, 1, 0};
    walker->transform().SetPosition({-3, -1, 1});
    auto* round = Make({Kind::Capsule, {3, -2, -3}, {30, 0, 0}, {1, 1, 1}, {}, {0.8f, 1.f, 0}});  // caps only
    round->gameObject()->SetLayer(1);

    const int masks[] = {Physics::AllLayers, Physics::DefaultRaycastLayers, (1 << 1) | (1 << 3), 1 << 2};
    const float limits[] = {Physics::kInfinity, 12.f, 18.f};
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // Half the rays start among the colliders, some inside one (which they then pass).
        const glm::vec3 from = i % 2 ? RandomPoint(6.f) : glm::normalize(RandomPoint(1.f)) * 15.f;
        const Ray ray{from, Toward(from, RandomPoint(5.f))};
        SCOPED_TRACE("ray " + std::to_string(i));
        Hits h;
        if (!ExpectSameAsBullet(ray, limits[i % 3], masks[i % 4], 0.03f, h)) continue;
        ++hits;
        const auto body = bodies.find(h.exact.collider);
        if (body == bodies.end()) continue;  // a mesh (Bullet's own answer) or the controller
        ExpectOnSurface(body->second, *h.exact.collider, h.exact);
        if (!NearBoxEdge(body->second, h.exact.collider->transform(), h.exact.point))
            ExpectBulletsNormal(ray, h);
    }
    EXPECT_GT(hits, 100);  // the scene is crowded enough for most rays to hit
    EXPECT_LT(hits, 400);  // and some miss
}

}  // namespace
