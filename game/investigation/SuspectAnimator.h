#pragma once
// The suspects' state graph: bools "Walk" and "Point". Pointing is a held pose
// (the arm stays up while "Point" is on), unlike the other figures' trigger.
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace moonvale {

class SuspectAnimator {
public:
    static std::shared_ptr<const mv::AnimatorController> Controller();
};

}  // namespace moonvale
