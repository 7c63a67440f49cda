#pragma once
// Moves tweens along their timelines: delay, loops (restart or yoyo), eases,
// start-value capture, sequences driving their children, and the callbacks
// fired on the way. Stateless; the records live in the TweenManager.
#include "engine/tween/TweenData.h"

namespace mv {

class TweenManager;

class TweenPlayer {
public:
    explicit TweenPlayer(TweenManager& manager) : manager_(manager) {}

    // Puts a tween at a position on its own timeline (delay included) and applies
    // the value there. Callbacks fire when fireCallbacks is set.
    void Goto(TweenData& d, double position, bool fireCallbacks);
    // Jumps to the end (an endless loop ends after its first loop), fires OnComplete.
    void Complete(TweenData& d);
    // Back to the start, start values applied; callbacks at time 0 fire again on replay.
    void Rewind(TweenData& d);

    // Delay plus all loops; infinite for endless loops.
    static float TotalLength(const TweenData& d);
    // The length a tween takes inside a sequence (endless loops count once).
    static float PlacedLength(const TweenData& d);

private:
    void StartIfNeeded(TweenData& d);
    void Apply(TweenData& d, float t, int iteration, int previousIteration, bool fire);
    void ApplyValue(TweenData& d, float t);
    void MoveSequence(TweenData& d, float to, bool fire);
    void MoveChild(const SequenceEntry& e, float local, bool forward, bool fire);
    void FinishStep(TweenData& d, int doneLoops, bool finished, bool fire);
    void Fire(TweenData& d, const std::function<void()>& callback, bool fire);

    TweenManager& manager_;
};

}  // namespace mv
