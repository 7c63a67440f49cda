/*
 * Tests bounding spheres against the six planes of a view-projection matrix. Meshes and boxes are
 * turned into spheres first, so the answer errs towards visible: a sphere can pass all six planes
 * near a corner and still be out of view.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace mv {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix combined (Gribb and Hartmann): left, right, bottom, top, near, far.
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const glm::vec4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        // Unit normals make the plane test a true distance, comparable with a radius.
        float len = glm::length(glm::vec3(planes[i]));
        // A plane without a normal becomes one that rejects no sphere.
        planes_[i] = len > 0.f ? planes[i] / len : glm::vec4(0, 0, 0, 1);
    }
}

bool Frustum::Intersects(glm::vec3 c, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), c) + p.w < -radius) return false;
    return true;
}

WorldSphere BoundsInWorld(const Mesh& mesh, const glm::mat4& model) {
    glm::vec3 centre = glm::vec3(model * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.f));
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                            glm::length(glm::vec3(model[2]))});
    // A 2 by 2 by 2 box has half a diagonal of 1.73; at scale 2 the radius is 3.46.
    return {centre, glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * scale};
}

bool Frustum::Intersects(const Mesh& mesh, const glm::mat4& model) const {
    if (mesh.boundsMin == mesh.boundsMax) return true;  // bounds never computed
    const WorldSphere s = BoundsInWorld(mesh, model);
    return Intersects(s.centre, s.radius);
}

}  // namespace mv
