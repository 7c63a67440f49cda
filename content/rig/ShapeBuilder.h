#pragma once
// Builds small props from primitive shapes: each added shape is placed by a
// transform and coloured; shapes of one colour share a sub-mesh, and every
// sub-mesh gets a lit material of its colour.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace mv {
class GameObject;
}

namespace moonvale {

glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDeg = glm::vec3(0.f), glm::vec3 scale = glm::vec3(1.f));

// Shapes the engine does not have: a cone (base at -h/2, tip at +h/2), a ring
// around the Y axis, and a flat outline extruded along Z (outline star-shaped
// around its centroid).
std::shared_ptr<mv::Mesh> Cone(float radius, float height, int segments = 16);
std::shared_ptr<mv::Mesh> Torus(float radius, float tube, int segments = 24, int sides = 8);
std::shared_ptr<mv::Mesh> Extrude(const std::vector<glm::vec2>& outline, float depth);

class ShapeBuilder {
public:
    ShapeBuilder& Add(const std::shared_ptr<mv::Mesh>& shape, const glm::mat4& place, const glm::vec4& colour);
    std::shared_ptr<mv::Mesh> mesh() const { return mesh_; }
    const std::vector<std::shared_ptr<mv::Material>>& materials() const { return materials_; }
    // Puts the mesh and materials on the object's MeshRenderer (adding one if needed).
    void ApplyTo(mv::GameObject& obj) const;

private:
    std::shared_ptr<mv::Mesh> mesh_ = std::make_shared<mv::Mesh>();
    std::vector<glm::vec4> colours_;
    std::vector<std::shared_ptr<mv::Material>> materials_;
};

// Appends a shape to one sub-mesh of a mesh (creating it when index == subMeshCount).
void AppendToSubMesh(mv::Mesh& mesh, int subMesh, const mv::Mesh& shape, const glm::mat4& place);

}  // namespace moonvale
