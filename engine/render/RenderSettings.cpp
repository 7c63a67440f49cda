/*
 * Builds sky materials from two colours and gives the shared skybox its default, blue above and
 * nearly white below, during static initialisation.
 */
#include "engine/render/RenderSettings.h"

namespace mv {

std::shared_ptr<Material> RenderSettings::GradientSky(const glm::vec4& top, const glm::vec4& bottom) {
    auto m = std::make_shared<Material>(ShaderKind::Skybox);
    m->name = "GradientSky";
    m->SetColor("_TopColor", top);
    m->SetColor("_BottomColor", bottom);
    return m;
}

std::shared_ptr<Material> RenderSettings::skybox =
    RenderSettings::GradientSky({0.33f, 0.55f, 0.9f, 1.f}, {0.85f, 0.9f, 0.95f, 1.f});

}  // namespace mv
