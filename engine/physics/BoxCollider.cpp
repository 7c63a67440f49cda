/*
 * Halves the scaled size because btBoxShape takes half extents: 2 becomes 1.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"

namespace mv {

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
    return std::make_unique<btBoxShape>(ToBt(glm::abs(size) * scale * 0.5f));
}

}  // namespace mv
