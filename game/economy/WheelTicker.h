#pragma once
// Runs the lucky wheel's free-spin countdown while the wheel is hidden (its own
// object is inactive then), and shows the lobby button's dot while a free spin
// is ready. Lives on an object that stays active.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class GameObject;
}

namespace moonvale {

class LuckyWheel;

class WheelTicker : public mv::Component {
public:
    mv::Ref<LuckyWheel> wheel;
    mv::Ref<mv::GameObject> redDot;

    void Update() override;

private:
    float sinceDot_ = 1.f;
};

}  // namespace moonvale
