#pragma once
// The game's view of navigation: build the mesh, project points onto it, plan paths.
#include <vector>

#include <glm/glm.hpp>

namespace mv {

struct NavMeshHit {
    glm::vec3 position{0.f};
    float distance = 0.f;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

struct NavMesh {
    // Builds from every enabled NavMeshSource now (normally it builds on demand).
    static bool Build();
    // The nearest mesh point within maxDistance of `point`.
    static bool SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance);
    // Corners of the shortest path; true when the path reaches `target`.
    static bool CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path);
};

}  // namespace mv
