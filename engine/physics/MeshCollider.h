#pragma once
#include "engine/physics/Collider.h"

namespace mv {

class Mesh;

// Triangles of a mesh (static or kinematic use). A convex collider, or one on a
// dynamic Rigidbody, uses the convex hull of the vertices instead. Editing the
// mesh (bump its version) or assigning another one rebuilds the shape.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> mesh;
    bool convex = false;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override;

private:
    mutable const Mesh* builtMesh_ = nullptr;
};

}  // namespace mv
