/*
 * Copies the main camera's view direction onto the object.
 */
#include "engine/render/Billboard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace mv {

void Billboard::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam) return;
    glm::vec3 f = cam->transform().forward();
    if (keepUpright) f.y = 0.f;
    // With keepUpright, a camera looking straight down leaves no direction.
    if (glm::dot(f, f) < 1e-8f) return;
    transform().SetRotation(Transform::LookRotation(f, cam->transform().up()));
}

}  // namespace mv
