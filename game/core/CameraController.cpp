/*
 * Writes the pose of the current mode onto the rendering camera each frame, so other changes to
 * the parts a mode controls last only until the next Update. Run fixes the x position alone, and
 * the other modes fix the rotation alone.
 */
#include "game/core/CameraController.h"

#include <algorithm>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace moonvale {

void CameraController::Update() {
    if (camera) ApplyPose(CamType, camera->transform());
}

void CameraController::ApplyPose(CameraType type, mv::Transform& cam) {
    switch (type) {
        case CameraType::Lobby:
            cam.SetEulerAngles({5.2585f, 58.9458f, 0.f});
            break;
        case CameraType::Start:
            cam.SetEulerAngles({14.f, 0.f, 0.f});
            break;
        case CameraType::Run: {
            glm::vec3 p = cam.position();
            cam.SetPosition({-84.f, p.y, p.z});
            break;
        }
        case CameraType::Ingame:
            cam.SetEulerAngles({0.f, 0.f, 0.f});
            break;
    }
}

void CameraController::SetPositionCamera() {
    // Turns the rig's own transform, not the rendering camera's.
    transform().SetEulerAngles({44.f, 0.f, 0.f});
    glm::vec3 p = transform().position();
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    mv::Debug::Log(text);
}

void CameraController::SetCameraStart() {
    if (!camera) return;
    // Covers this fraction of the remaining distance per call: a 0.02 s frame moves 2 percent. The
    // clamp makes a frame over 1 s land on the target instead of passing it.
    float t = std::clamp(mv::Time::deltaTime(), 0.f, 1.f);
    glm::vec3 p = camera->transform().position();
    camera->transform().SetPosition(p + (glm::vec3(14.f, 17.f, 45.f) - p) * t);
}

}  // namespace moonvale
