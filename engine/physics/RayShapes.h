#pragma once
// Exact ray tests against the primitive shapes in their own space: centred at
// the origin, the capsule along +Y. The ray is origin + dir * t; `t` comes back
// in units of dir's length. A ray starting inside a shape does not hit it (as
// with Bullet's convex ray test), so only surfaces the ray enters count.
#include <glm/glm.hpp>

namespace mv {

struct ShapeHit {
    float t = 0.f;
    glm::vec3 normal{0.f};  // unit, outwards
};

struct RayShapes {
    static bool Sphere(const glm::vec3& origin, const glm::vec3& dir, float radius, ShapeHit& hit);
    // halfHeight: half the straight part, caps excluded.
    static bool Capsule(const glm::vec3& origin, const glm::vec3& dir, float radius, float halfHeight,
                        ShapeHit& hit);
    static bool Box(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& halfExtents,
                    ShapeHit& hit);
};

}  // namespace mv
