#pragma once
#include "engine/physics/Collider.h"

namespace mv {

// A sphere; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius}; }
};

}  // namespace mv
