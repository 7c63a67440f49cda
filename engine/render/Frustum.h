#pragma once
// The six planes of a view-projection matrix, for skipping what a view cannot
// see before it costs vertex work.
#include <glm/glm.hpp>

namespace mv {

class Mesh;

// A mesh's bounding sphere in world space, drawn with a model matrix (radius 0
// for a mesh whose bounds were never computed).
struct WorldSphere {
    glm::vec3 centre{0.f};
    float radius = 0.f;
};
WorldSphere BoundsInWorld(const Mesh& mesh, const glm::mat4& model);

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProj);
    // Whether a world-space sphere may touch the view.
    bool Intersects(glm::vec3 centre, float radius) const;
    // Whether a mesh drawn with the model matrix may touch the view (meshes
    // without bounds always may).
    bool Intersects(const Mesh& mesh, const glm::mat4& model) const;

    // Whether a world-space box may touch the view.
    bool IntersectsBox(glm::vec3 lo, glm::vec3 hi) const {
        return Intersects((lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f);
    }

private:
    glm::vec4 planes_[6];  // xyz normal pointing inside, w distance
};

}  // namespace mv
