#pragma once
// The record of one tween or sequence in the tween pool. Values of every kind
// (float, vec2, vec3, colour, integer) travel as vec4; the typed getter and
// setter are wrapped once, when the tween is made.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace mv {

enum class LoopType { Restart, Yoyo };

// A handle's identity: pool slot plus a serial that no other tween ever gets,
// so a handle to a killed tween stays invalid even after its slot is reused.
struct TweenId {
    uint32_t slot = 0;
    uint32_t serial = 0;
};

enum class TweenKind : uint8_t { Tweener, Sequence };

// A sequence's child tween or callback, placed at a time on its timeline.
struct SequenceEntry {
    float start = 0.f;
    float length = 0.f;
    TweenId child;
    std::function<void()> callback;  // set for callbacks, empty for tweens
};

struct TweenData {
    uint32_t slot = 0, serial = 0;
    TweenKind kind = TweenKind::Tweener;
    bool alive = false, playing = false, started = false, complete = false, touched = false;
    bool autoKill = true, unscaled = false, relative = false, inSequence = false;
    bool shortestAngles = false;  // Euler tweens turn the short way
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;           // -1: forever
    int completedLoops = 0;  // loops finished at the current position
    int iteration = 0;       // loop the current position is in
    float duration = 0.f;    // one loop (a sequence: its timeline's length)
    float delay = 0.f;
    double position = 0.0;   // on the tween's own timeline, delay included (double: endless loops run for days)
    float seqTime = -1.f;    // a sequence's inner time; -1 before its first move
    float lastAppend = 0.f;  // where a sequence's Join places the next tween

    glm::vec4 start{0.f}, end{0.f};
    Object* targetKey = nullptr;  // compared by Kill(target); never dereferenced
    Ref<Object> target;

    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;
    // Replaces the start-to-end blend (shakes, punches): value at eased progress.
    std::function<glm::vec4(const glm::vec4& start, float progress)> path;
    std::function<void()> onUpdate, onStepComplete, onComplete, onKill;
    std::vector<SequenceEntry> entries;

    TweenId id() const { return {slot, serial}; }
    bool targetLost() const { return targetKey && !target; }
};

}  // namespace mv
