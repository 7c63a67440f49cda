#pragma once
// Draws a mesh with one material per sub-mesh. materials()[0] is "the first
// material"; a figure's head uses slots 1 and 2 for its eyes and mouth.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace mv {

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = false;

    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials[0]; }
    void SetMaterial(std::shared_ptr<Material> m) {
        if (materials.empty()) materials.push_back(std::move(m));
        else materials[0] = std::move(m);
    }
};

}  // namespace mv
