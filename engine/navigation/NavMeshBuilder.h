#pragma once
// Builds a Detour navigation mesh (one tile) from world-space triangles with Recast.
// Walkable triangles form the ground; obstacle triangles block, and the footprint
// of each obstacle (the convex hull of its vertices seen from above) is cut out,
// so agents never walk under or into one. Walkable ground is then shrunk by the
// agent radius.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;

namespace mv {

class Mesh;

struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2.f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.f;  // degrees
    float cellSize = 0.2f;
    float cellHeight = 0.2f;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
public:
    void AddMesh(const Mesh& mesh, const glm::mat4& toWorld, bool walkable);
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::mat4& toWorld, bool walkable);
    bool empty() const { return tris_.empty(); }
    // Null when nothing walkable remains (the reason goes to the log).
    NavMeshPtr Build(const NavMeshBuildSettings& settings = {}) const;

private:
    std::vector<unsigned char> Areas(float maxSlope) const;
    struct Obstacle {
        std::vector<glm::vec2> hull;  // x, z
        float minY, maxY;
    };
    std::vector<float> verts_;
    std::vector<int> tris_;
    std::vector<unsigned char> walkable_;  // per triangle
    std::vector<Obstacle> obstacles_;
};

}  // namespace mv
