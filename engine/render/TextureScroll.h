#pragma once
// Scrolls the main texture of its renderer's materials (water, clouds):
// mainTextureOffset moves by speed each second, wrapped to [0, 1).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace mv {

class TextureScroll : public Component {
public:
    glm::vec2 speed{0.1f, 0.f};  // texture widths per second
    int materialIndex = -1;      // -1: every material of the renderer
    void Update() override;
};

}  // namespace mv
