#pragma once
// A crate on the chase's track: the first runner to run into it bursts it, its
// six planks fly apart, and it is gone a second later.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class Rigidbody;
}

namespace moonvale {

class Obstacle : public mv::Component {
public:
    mv::Ref<mv::Rigidbody> rigidbody0, rigidbody1, rigidbody2, rigidbody3, rigidbody4, rigidbody5;

    void OnTriggerEnter(mv::Collider* other) override;
    void AddForce();
    bool burst() const { return burst_; }

private:
    bool burst_ = false;
};

}  // namespace moonvale
