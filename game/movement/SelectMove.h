#pragma once
// Both movement styles in one figure with two preset places. Its single-frame
// steps move against the drag (the figure is seen from its front).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class CharacterController;
}

namespace moonvale {

class SelectMove : public mv::Component {
public:
    static mv::Ref<SelectMove> instance;

    mv::Ref<mv::CharacterController> controller;
    float speed = 5.f;
    bool isMoving = false;
    glm::vec2 offset{0.f}, deltaPos{0.f}, previousOffset{0.f};
    glm::vec3 velocity{0.f};

    void Awake() override;
    void Start() override;
    void PositionAround();
    void PositiononX();
    void MoveAround();
    void MoveOnX();
    void SetActive(bool Active);

private:
    void Glide(glm::vec3 target, bool depth);
};

}  // namespace moonvale
