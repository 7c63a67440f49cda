#pragma once
// Scene-wide render settings: the skybox material (swappable at run time).
// A Skybox material draws a vertical gradient from "_BottomColor" to "_TopColor",
// or its main texture (an equirectangular sky) when it has one.
#include <memory>

#include "engine/render/Material.h"

namespace mv {

struct RenderSettings {
    static std::shared_ptr<Material> skybox;  // null: cameras clearing to Skybox use their background colour
    static std::shared_ptr<Material> GradientSky(const glm::vec4& top, const glm::vec4& bottom);
};

}  // namespace mv
