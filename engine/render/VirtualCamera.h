#pragma once
// A virtual camera: a pose and a field of view the real camera's CameraBrain
// blends to. Enabling the component (or activating its object) makes it a
// candidate; the brain follows the highest priority among the active ones
// (the most recently activated wins a tie).
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace mv {

struct CameraPose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60.f;
    // Optional: keep followOffset (world space) from follow; turn towards lookAt.
    Ref<GameObject> follow;
    glm::vec3 followOffset{0.f};
    Ref<GameObject> lookAt;

    void Activate() { SetEnabled(true); }
    void Deactivate() { SetEnabled(false); }
    // Where the camera should be this frame (follow and look-at applied).
    CameraPose pose() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    // Active virtual cameras in activation order.
    static const std::vector<VirtualCamera*>& active();
    // The highest-priority active one (latest activated on ties), or null.
    static VirtualCamera* Live();
};

}  // namespace mv
