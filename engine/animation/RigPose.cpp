/*
 * Looks up part names and turns Euler angles into part rotations, and blends two poses part by
 * part.
 */
#include "engine/animation/RigPose.h"

#include "engine/core/Transform.h"

namespace mv {

const char* RigPartName(RigPart part) {
    // Indexed by the enum's value, so the order here must follow RigPart.
    static constexpr const char* kNames[kRigPartCount] = {"HandLeft", "Body",     "HandRight", "LegLeft",
                                                          "LegRight", "Head",     "Pivot"};
    return kNames[static_cast<int>(part)];
}

void RigPose::Rotate(RigPart p, const glm::vec3& eulerDeg) { (*this)[p].rotation = Transform::FromEuler(eulerDeg); }

RigPose RigPose::Blend(const RigPose& a, const RigPose& b, float w) {
    RigPose out;
    for (int i = 0; i < kRigPartCount; ++i) {
        // Slerp keeps the rotation unit length at an even turning rate.
        out.parts[i].rotation = glm::slerp(a.parts[i].rotation, b.parts[i].rotation, w);
        out.parts[i].offset = glm::mix(a.parts[i].offset, b.parts[i].offset, w);
    }
    return out;
}

}  // namespace mv
