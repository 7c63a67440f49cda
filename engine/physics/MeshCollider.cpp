/*
 * Builds Bullet shapes from a mesh, with the scale applied to the vertices: a triangle tree or a
 * convex hull. MakeShape notes which mesh it used, and shapeKey compares the current mesh with
 * that note to trigger a rebuild.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace mv {
namespace {

// Bullet's triangle shape only points at its triangles: keep them together.
struct TriangleData {
    std::unique_ptr<btTriangleMesh> triangles;
};
// Base order matters: TriangleData is constructed first and destroyed last, so the triangles
// outlive the shape that points to them.
struct OwnedTriangleShape : TriangleData, btBvhTriangleMeshShape {
    explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> t)
        : TriangleData{std::move(t)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

std::unique_ptr<btCollisionShape> Hull(const Mesh& mesh, const glm::vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are computed once after the loop.
    for (const Vertex& v : mesh.vertices) hull->addPoint(ToBt(v.position * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> Triangles(const Mesh& mesh, const glm::vec3& scale) {
    auto tris = std::make_unique<btTriangleMesh>();
    // Leftover indices are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        tris->addTriangle(ToBt(mesh.vertices[mesh.indices[i]].position * scale),
                          ToBt(mesh.vertices[mesh.indices[i + 1]].position * scale),
                          ToBt(mesh.vertices[mesh.indices[i + 2]].position * scale));
    return std::make_unique<OwnedTriangleShape>(std::move(tris));
}

}  // namespace

Collider::ShapeKey MeshCollider::shapeKey() const {
    // Becomes 1 when another mesh is assigned and returns to 0 once MakeShape has run.
    const float changed = mesh.get() != builtMesh_ ? 1.f : 0.f;
    const float version = mesh ? static_cast<float>(mesh->version) : 0.f;
    return {center.x, center.y, center.z, version, convex ? 1.f : 0.f, changed};
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const glm::vec3& scale) const {
    builtMesh_ = mesh.get();
    if (!mesh || mesh->indices.size() < 3) return std::make_unique<btEmptyShape>();
    const Rigidbody* rb = attachedRigidbody();
    // Bullet's triangle tree is meant for bodies that are not simulated, so a dynamic one gets the
    // hull even when convex is false.
    const bool dynamic = rb && rb->isActiveAndEnabled() && !rb->isKinematic;
    return convex || dynamic ? Hull(*mesh, scale) : Triangles(*mesh, scale);
}

}  // namespace mv
