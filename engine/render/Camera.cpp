/*
 * Maps points between world space and the pixels a camera draws into, and picks the main camera.
 * Both directions build on viewMatrix and projectionMatrix, whose aspect comes from pixelSize, so
 * setting a target texture affects them all. Cameras enter a shared list when enabled and leave it
 * when disabled; main searches only that list.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include <vector>

namespace mv {

glm::ivec2 Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return Input::screenSize();
}

float Camera::aspect() const {
    glm::ivec2 s = pixelSize();
    return s.y > 0 ? static_cast<float>(s.x) / s.y : 1.f;
}

glm::mat4 Camera::viewMatrix() const {
    // World -> camera space with the camera looking down +Z (left-handed view).
    const Transform& t = transform();
    // The rotation is undone after the camera is moved to the origin. The object's scale is left
    // out, so it does not affect the view.
    glm::mat4 rot = glm::mat4_cast(glm::inverse(t.rotation()));
    return rot * glm::translate(glm::mat4(1.f), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.f);
    glm::vec4 clip = projectionMatrix() * view;
    glm::ivec2 s = pixelSize();
    // A point in the plane of a perspective camera has w 0, and the division below would have no
    // usable result.
    if (std::abs(clip.w) < 1e-9f) return {0, 0, view.z};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * s.x, (ndc.y * 0.5f + 0.5f) * s.y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Ray r = ScreenPointToRay({screen.x, screen.y});
    // z is the distance along the camera's forward axis from the camera itself;
    // the ray starts on the near plane, nearClipPlane in front of it.
    glm::vec3 fwd = transform().forward();
    // The cosine between the ray and the forward axis. For a ray 60 degrees off axis it is 0.5, so
    // a point at depth 10 lies 20 along the ray.
    float along = glm::dot(r.direction, fwd);
    if (orthographic || std::abs(along) < 1e-6f) return r.origin + fwd * (screen.z - nearClipPlane);
    return transform().position() + r.direction * (screen.z / along);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::ivec2 s = pixelSize();
    return ViewportPointToRay({screen.x / std::max(1, s.x), screen.y / std::max(1, s.y)});
}

Ray Camera::ViewportPointToRay(const glm::vec2& vp) const {
    // Undoes projection and view together. Depths -1 and 1 are the near and far planes, and
    // dividing by w turns the results into world points.
    glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    glm::vec2 ndc = vp * 2.f - 1.f;
    glm::vec4 n = inv * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 f = inv * glm::vec4(ndc, 1.f, 1.f);
    glm::vec3 pn = glm::vec3(n) / n.w, pf = glm::vec3(f) / f.w;
    return {pn, glm::normalize(pf - pn)};
}

namespace {
// Enabled cameras on active objects, in the order they were enabled.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (c->gameObject()->destroyed()) continue;
        if (c->isMainCamera || c->gameObject()->CompareTag("MainCamera")) return c;
        // Only a fallback: the search goes on, since a marked camera may come later in the list.
        if (!first) first = c;
    }
    return first;
}

}  // namespace mv
