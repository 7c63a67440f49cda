/*
 * Builds the Bullet sphere: radius -0.5 at scale (1, 3, 2) gives 0.5 * 3 = 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletMath.h"

namespace mv {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
    const float s = std::max(scale.x, std::max(scale.y, scale.z));
    return std::make_unique<btSphereShape>(std::abs(radius) * s);
}

}  // namespace mv
