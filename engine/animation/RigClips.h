#pragma once
// The procedural clips of the blocky rig: functions of time that pose its parts.
#include <string>

#include "engine/animation/RigPose.h"

namespace mv {

// Writes the pose at t seconds (0 <= t <= length); u = t / length.
using RigClipFn = void (*)(float t, float u, RigPose& pose);

struct RigClip {
    const char* name;
    float length;  // seconds
    bool loop;     // a non-looping clip holds its last pose
    RigClipFn sample;
};

class RigClips {
public:
    // "Idle", "Walk", "Run", "Point", "Attack0".."Attack2", "Hit", "Die", "Fall", "Win",
    // "Lose", "Happy", "Sad", "Cast", "Revive", "Trick", "Prowl"; null when unknown.
    static const RigClip* Find(const std::string& name);
    // Samples at a state's running time (wrapped or held as the clip says).
    static RigPose Sample(const RigClip& clip, float time);
};

}  // namespace mv
