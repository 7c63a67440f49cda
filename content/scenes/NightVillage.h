#pragma once
// The werewolf village at night, built by code for the level maps: cottages
// with lit windows, a cobbled square, paths, fences, trees, lamps pooling warm
// light, fireflies, the well, a big moon and pale blue moonlight. Scenery is
// merged into a few meshes; what stands in the way gets a collider that also
// cuts the navigation mesh.
#include <vector>

#include <glm/glm.hpp>

namespace moonvale {

struct VillageLayout {
    glm::vec4 square{0.f, 17.f, 29.f, 36.f};  // cobbled area: x0, z0, x1, z1
    float walkMargin = 8.f;                    // the walkable ground reaches this far round the square
    glm::vec4 ground{-65.5f, -54.f, 94.5f, 106.f};  // the grass drawn: x0, z0, x1, z1
    std::vector<glm::vec2> skyline;                 // dark trees along a far edge (no collider)
    bool stars = false;
    std::vector<glm::vec3> cottages;          // x, yaw, z
    std::vector<glm::vec2> trees;
    std::vector<glm::vec2> lamps;
    std::vector<glm::vec4> fences;  // x0, z0, x1, z1
    std::vector<glm::vec4> paths;   // x0, z0, x1, z1 (dirt)
    bool well = false;
    glm::vec2 wellAt{0.f};
    glm::vec3 moon{0.f, 60.f, 140.f};
    glm::vec3 firefliesAt{14.5f, 1.f, 26.f};
};

class NightVillage {
public:
    static void Build(const VillageLayout& layout);
    static VillageLayout MoveAroundLayout();
    static VillageLayout SideStepLayout();
};

}  // namespace moonvale
