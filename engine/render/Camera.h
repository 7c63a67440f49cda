#pragma once
// A camera: perspective or orthographic, drawing to the screen or a render texture.
// Cameras look along their object's +Z; +Y is up on screen.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace mv {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
    glm::vec3 GetPoint(float d) const { return origin + direction * d; }
};

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view height
    float nearClipPlane = 0.3f, farClipPlane = 1000.f;
    CameraClear clearFlags = CameraClear::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    float depth = 0.f;  // higher draws later
    int cullingMask = ~0;
    std::shared_ptr<Texture> targetTexture;  // a render texture, or null for the screen

    // Pixel size of what it draws into (its texture, else the screen).
    glm::ivec2 pixelSize() const;
    float aspect() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;  // OpenGL clip space; view space looks down +Z

    // Screen points: pixels, origin bottom left, z = distance along the view.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    // The enabled camera tagged "MainCamera" (or marked isMainCamera), else the
    // first enabled one. Looks only at enabled cameras, not at every object.
    static Camera* main();
    bool isMainCamera = false;  // set by the tag "MainCamera" as well

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mv
