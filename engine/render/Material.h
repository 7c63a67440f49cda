#pragma once
// A material: a shader, a main texture, a colour and named shader properties.
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace mv {

enum class ShaderKind { Lit, Unlit, Transparent, UnlitTransparent, Skybox, Particle };

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit) : shader(shader) {}
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    ShaderKind shader;
    std::shared_ptr<Texture> mainTexture;
    glm::vec4 color{1.f};
    glm::vec2 mainTextureOffset{0.f};  // texture scrolling moves this
    glm::vec2 mainTextureScale{1.f};
    int renderQueue = 2000;  // transparent ones draw after opaque, back to front

    // Extra shader properties by name ("_Tint", "_TopColor", "_Exposure", ...).
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    void SetFloat(const std::string& k, float v) { floats[k] = v; }
    float GetFloat(const std::string& k, float def = 0.f) const;
    void SetColor(const std::string& k, const glm::vec4& v);
    glm::vec4 GetColor(const std::string& k) const;
    void SetTexture(const std::string& k, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(const std::string& k) const;
};

}  // namespace mv
