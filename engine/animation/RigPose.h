#pragma once
// A pose of the blocky rig: for each of its six parts (and the pivot that carries
// them) a rotation about the part's joint and an offset, both relative to the rest
// pose the rig was built in. Offsets are in figure heights so clips fit any size.
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mv {

enum class RigPart : int { HandLeft, Body, HandRight, LegLeft, LegRight, Head, Pivot };
inline constexpr int kRigPartCount = 7;
// The child object names the animator binds ("HandLeft", ..., "Head"; "Pivot" is the
// parts' common parent).
const char* RigPartName(RigPart part);

struct PartPose {
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 offset{0.f};
};

struct RigPose {
    std::array<PartPose, kRigPartCount> parts;

    PartPose& operator[](RigPart p) { return parts[static_cast<int>(p)]; }
    const PartPose& operator[](RigPart p) const { return parts[static_cast<int>(p)]; }
    // Euler degrees in the engine's convention.
    void Rotate(RigPart p, const glm::vec3& eulerDeg);
    void Move(RigPart p, const glm::vec3& offset) { (*this)[p].offset = offset; }

    // w = 0 gives a, w = 1 gives b.
    static RigPose Blend(const RigPose& a, const RigPose& b, float w);
};

}  // namespace mv
