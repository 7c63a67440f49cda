/*
 * Stores and looks up material properties by name, routing _Color and _MainTex to their own fields
 * and other names to the maps.
 */
#include "engine/render/Material.h"

namespace mv {

float Material::GetFloat(const std::string& k, float def) const {
    auto it = floats.find(k);
    return it == floats.end() ? def : it->second;
}

void Material::SetColor(const std::string& k, const glm::vec4& v) {
    if (k == "_Color") color = v;
    else colors[k] = v;
}

glm::vec4 Material::GetColor(const std::string& k) const {
    // An unset colour comes back as all zeros, alpha included, and the lookup adds no entry to the
    // map.
    if (k == "_Color") return color;
    auto it = colors.find(k);
    return it == colors.end() ? glm::vec4(0.f) : it->second;
}

void Material::SetTexture(const std::string& k, std::shared_ptr<Texture> t) {
    if (k == "_MainTex") mainTexture = std::move(t);
    else textures[k] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& k) const {
    if (k == "_MainTex") return mainTexture;
    auto it = textures.find(k);
    return it == textures.end() ? nullptr : it->second;
}

}  // namespace mv
