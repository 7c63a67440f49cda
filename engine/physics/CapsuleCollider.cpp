/*
 * Converts a full capsule height into the radius and straight part Bullet expects, for capsule
 * colliders and character controllers alike.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletMath.h"

namespace mv {

std::unique_ptr<btCollisionShape> CapsuleCollider::Make(float radius, float height) {
    radius = std::abs(radius);
    // Radius 0.5 and height 2 leave a straight part of 1; height 0.8 is clamped to 0, a sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.f, std::abs(height) - 2.f * radius));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    return Make(radius * std::max(scale.x, scale.z), height * scale.y);
}

}  // namespace mv
