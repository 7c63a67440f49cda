#pragma once
#include "engine/physics/Collider.h"

namespace mv {

// An oriented box; `size` is its full extent in local units.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.f};

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
};

}  // namespace mv
