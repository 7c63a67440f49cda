#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {
namespace {

constexpr float kNoHit = std::numeric_limits<float>::infinity();

// Entry distance along the unit direction u into the ball of radius r at c, for an
// origin outside it. Measured from the closest approach so that far origins keep
// their precision (no b^2 - ac cancellation).
float EnterBall(const glm::vec3& o, const glm::vec3& u, const glm::vec3& c, float r) {
    const glm::vec3 rel = o - c;
    const float closest = -glm::dot(rel, u);
    if (closest < 0.f) return kNoHit;  // moving away
    const glm::vec3 perp = rel + u * closest;
    const float h2 = r * r - glm::dot(perp, perp);
    return h2 < 0.f ? kNoHit : closest - std::sqrt(h2);
}

// Entry distance along u into the infinite cylinder of radius r around Y; only
// where the entry lies within |y| <= halfHeight.
float EnterCylinder(const glm::vec3& o, const glm::vec3& u, float r, float halfHeight) {
    const glm::vec2 o2(o.x, o.z), u2(u.x, u.z);
    const float across = glm::length(u2);
    if (across < 1e-7f) return kNoHit;  // along the axis: only the caps can be met
    const glm::vec2 w = u2 / across;
    const float closest = -glm::dot(o2, w);
    if (closest < 0.f) return kNoHit;
    const glm::vec2 perp = o2 + w * closest;
    const float h2 = r * r - glm::dot(perp, perp);
    if (h2 < 0.f) return kNoHit;
    const float t = (closest - std::sqrt(h2)) / across;
    return std::abs(o.y + u.y * t) <= halfHeight ? t : kNoHit;
}

}  // namespace

bool RayShapes::Sphere(const glm::vec3& origin, const glm::vec3& dir, float radius, ShapeHit& hit) {
    const float len = glm::length(dir);
    if (len <= 0.f || radius <= 0.f || glm::dot(origin, origin) < radius * radius) return false;
    const glm::vec3 u = dir / len;
    const float t = EnterBall(origin, u, glm::vec3(0.f), radius);
    if (t == kNoHit) return false;
    hit.t = t / len;
    hit.normal = glm::normalize(origin + u * t);
    return true;
}

bool RayShapes::Capsule(const glm::vec3& origin, const glm::vec3& dir, float radius, float halfHeight,
                        ShapeHit& hit) {
    const float len = glm::length(dir);
    const glm::vec3 axisPoint(0.f, glm::clamp(origin.y, -halfHeight, halfHeight), 0.f);
    const glm::vec3 fromAxis = origin - axisPoint;
    if (len <= 0.f || radius <= 0.f || glm::dot(fromAxis, fromAxis) < radius * radius) return false;
    const glm::vec3 u = dir / len;
    // The capsule is the union of the cylinder and the two end balls: the ray
    // enters it where it first enters one of them.
    float best = EnterCylinder(origin, u, radius, halfHeight);
    for (float end : {halfHeight, -halfHeight})
        best = std::min(best, EnterBall(origin, u, {0.f, end, 0.f}, radius));
    if (best == kNoHit) return false;
    // The normal points away from the nearest point of the axis segment.
    const glm::vec3 p = origin + u * best;
    hit.t = best / len;
    hit.normal = glm::normalize(p - glm::vec3(0.f, glm::clamp(p.y, -halfHeight, halfHeight), 0.f));
    return true;
}

bool RayShapes::Box(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& halfExtents,
                    ShapeHit& hit) {
    float enter = -kNoHit, leave = kNoHit;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const float e = halfExtents[i];
        if (dir[i] == 0.f) {
            if (std::abs(origin[i]) > e) return false;  // parallel to this slab, outside it
            continue;
        }
        float a = (-e - origin[i]) / dir[i], b = (e - origin[i]) / dir[i];
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a, axis = i;
        leave = std::min(leave, b);
    }
    // enter < 0: the origin is inside (or the box is behind).
    if (axis < 0 || enter < 0.f || enter > leave) return false;
    hit.t = enter;
    hit.normal = glm::vec3(0.f);
    hit.normal[axis] = dir[axis] > 0.f ? -1.f : 1.f;
    return true;
}

}  // namespace mv
