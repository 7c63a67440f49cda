#pragma once
// One directional light (it shines along its object's +Z) plus ambient.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace mv {

class Light : public Component {
public:
    glm::vec3 color{1.f, 0.96f, 0.9f};
    float intensity = 1.f;
    static glm::vec3 ambient;  // scene ambient colour
};

}  // namespace mv
