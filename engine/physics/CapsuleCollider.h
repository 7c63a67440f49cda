#pragma once
#include "engine/physics/Collider.h"

namespace mv {

// A capsule along the local Y axis; `height` is the full height, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;

    // Bullet's capsule: the radius and the height of the straight part.
    static std::unique_ptr<btCollisionShape> Make(float radius, float height);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius, height}; }
};

}  // namespace mv
