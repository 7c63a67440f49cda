#pragma once
// Triangle meshes with sub-meshes (one material slot each), and the procedural
// shapes the game's art is made of.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace mv {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color{1.f};
};

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty means one sub-mesh of every index

    glm::vec3 boundsMin{0.f}, boundsMax{0.f};
    void RecalculateBounds();
    // Grows the bounds over the vertices from index `first` on (those appended
    // since the bounds were last right); from 0 it recalculates them.
    void ExtendBounds(size_t first);
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int i) const;
    // Appends another mesh as a new sub-mesh (with an optional transform).
    void AppendSubMesh(const Mesh& other, const glm::mat4& transform = glm::mat4(1.f));

    // A cheaper stand-in with the same sub-meshes, drawn instead of this mesh
    // where its bounding sphere's diameter covers less than lodBelow of the
    // view's height (0: always this mesh). See LodCover in MeshPass.h.
    std::shared_ptr<Mesh> lod;
    float lodBelow = 0.f;

    unsigned version = 1;  // bump after editing so the renderer re-uploads
    uint32_t gpuHandle = 0;
    unsigned gpuVersion = ~0u;

    // Procedural shapes, centred on the origin, UVs in [0, 1].
    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1.f));
    static std::shared_ptr<Mesh> RoundedBox(glm::vec3 size, float radius, int segments = 3);
    // A rounded box for many copies: each face's flat middle is one quad and
    // each rounded edge has 2 x segments steps at even angles (segments >= 1),
    // so it is rounder than RoundedBox's even grid with far fewer triangles:
    // 12 x (2 x segments + 1)^2 against 12 x (2 x segments + 2)^2. UVs and face
    // order as RoundedBox (+Z, -Z, +X, -X, +Y, -Y, the same vertex count each).
    static std::shared_ptr<Mesh> RoundedBlock(glm::vec3 size, float radius, int segments = 2);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 16);
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(10.f), int divisions = 1);
    static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1.f));  // faces -Z (towards a default camera)
};

}  // namespace mv
