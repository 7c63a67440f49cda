#pragma once
// Turns its UI element for ever about Z in real time (spinners, loading rings),
// so it keeps turning while the game is paused; it stops with its object.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace moonvale {

class Turning : public mv::Component {
public:
    float degreesPerSecond = -300.f;
    void Update() override {
        angle_ += degreesPerSecond * mv::Time::unscaledDeltaTime();
        if (angle_ <= -360.f || angle_ >= 360.f) angle_ -= 360.f * static_cast<int>(angle_ / 360.f);
        transform().SetLocalEulerAngles({0.f, 0.f, angle_});
    }

private:
    float angle_ = 0.f;
};

}  // namespace moonvale
