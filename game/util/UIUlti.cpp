#include "game/util/UIUlti.h"

#include <cmath>

#include "engine/ui/EventSystem.h"

namespace moonvale {

bool UIUlti::IsPointerOverUIObject() { return mv::EventSystem::IsPointerOverGameObject(); }

glm::vec3 UIUlti::FaceAboutVertical(const glm::vec3& from, const glm::vec3& to) {
    glm::vec2 d(to.x - from.x, to.z - from.z);
    if (glm::dot(d, d) < 1e-10f) return {0.f, 0.f, 0.f};
    // +Z is forward: yaw 0 looks along +Z, 90 along +X.
    float yaw = glm::degrees(std::atan2(d.x, d.y));
    return {0.f, yaw < 0.f ? yaw + 360.f : yaw, 0.f};
}

}  // namespace moonvale
