#pragma once
// A level scene's night: deep blue ambient while the scene is loaded (the
// previous ambient comes back when it unloads), and the navigation mesh built
// from the scenery before anything in the scene spawns or walks.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace moonvale {

class NightSky : public mv::Component {
public:
    glm::vec3 ambient{0.16f, 0.2f, 0.4f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    glm::vec3 previous_{0.f};
    bool applied_ = false;
};

}  // namespace moonvale
