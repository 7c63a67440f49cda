#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace mv {
namespace {
// Frame times summed in float fall just short of a duration (60 x 1/60 < 1):
// a position this close to the end counts as the end.
constexpr float kEndSnap = 1e-5f;
// More loop ends than this in one step (a tiny loop and a long stall) fire once each up to here.
constexpr int kMaxStepCallbacks = 1000;

int FiniteLoops(const TweenData& d) { return d.loops < 0 ? 1 : std::max(d.loops, 1); }

// Each Euler delta into [-180, 180) so a rotation turns the short way.
glm::vec4 ShortestDelta(glm::vec4 delta) {
    for (int i = 0; i < 3; ++i) delta[i] = std::remainder(delta[i], 360.f);
    return delta;
}
}  // namespace

float TweenPlayer::TotalLength(const TweenData& d) {
    if (d.loops < 0 && d.duration > 0.f) return std::numeric_limits<float>::infinity();
    return d.delay + d.duration * static_cast<float>(FiniteLoops(d));
}

float TweenPlayer::PlacedLength(const TweenData& d) {
    return d.delay + d.duration * static_cast<float>(FiniteLoops(d));
}

void TweenPlayer::Goto(TweenData& d, double position, bool fire) {
    const double total = TotalLength(d);
    position = std::clamp(position, 0.0, total);
    if (position + kEndSnap >= total) position = total;
    d.position = position;
    d.touched = true;
    const double local = position - d.delay;
    if (local < 0.f) {  // waiting out the delay (or rewound into it)
        if (d.started && d.kind == TweenKind::Tweener) ApplyValue(d, 0.f);
        if (d.started && d.kind == TweenKind::Sequence) MoveSequence(d, 0.f, false);
        d.iteration = d.completedLoops = 0;
        d.complete = false;
        return;
    }
    StartIfNeeded(d);
    const bool finished = position >= total;
    int iteration = FiniteLoops(d) - 1;
    float t = 1.f;
    if (!finished && d.duration > 0.f) {
        const double loops = std::min(std::floor(local / d.duration), double(std::numeric_limits<int>::max() - 1));
        iteration = static_cast<int>(loops);
        t = static_cast<float>(std::clamp((local - loops * d.duration) / d.duration, 0.0, 1.0));
    }
    if (d.loopType == LoopType::Yoyo && iteration % 2 == 1) t = 1.f - t;
    const int previous = d.iteration;
    d.iteration = iteration;
    Apply(d, t, iteration, previous, fire);
    if (d.alive) FinishStep(d, finished ? FiniteLoops(d) : iteration, finished, fire);
}

void TweenPlayer::Complete(TweenData& d) {
    if (d.loops < 0) d.loops = 1;
    Goto(d, TotalLength(d), true);
}

void TweenPlayer::Rewind(TweenData& d) {
    if (d.touched) Goto(d, 0.f, false);
    d.position = 0.f;
    d.iteration = d.completedLoops = 0;
    d.complete = false;
    d.seqTime = -1.f;
}

void TweenPlayer::StartIfNeeded(TweenData& d) {
    if (d.started) return;
    d.started = true;
    if (d.kind != TweenKind::Tweener || !d.getter || d.targetLost()) return;
    d.start = d.getter();
    if (d.relative)
        d.end += d.start;  // until now end held the offset
    else if (d.shortestAngles)
        d.end = d.start + ShortestDelta(d.end - d.start);
}

void TweenPlayer::Apply(TweenData& d, float t, int iteration, int previousIteration, bool fire) {
    if (d.kind == TweenKind::Tweener) return ApplyValue(d, t);
    if (iteration > previousIteration) {
        // Finish the loop that was left, then (restart loops) rewind the children.
        const bool wasReversed = d.loopType == LoopType::Yoyo && previousIteration % 2 == 1;
        MoveSequence(d, wasReversed ? 0.f : d.duration, fire);
        if (!d.alive) return;
        if (d.loopType == LoopType::Restart) {
            MoveSequence(d, 0.f, false);
            d.seqTime = -1.f;
        }
    }
    MoveSequence(d, EaseEvaluate(d.ease, t) * d.duration, fire);
}

void TweenPlayer::ApplyValue(TweenData& d, float t) {
    if (!d.setter) return;
    if (d.targetLost()) return manager_.Kill(d.id());
    const float e = EaseEvaluate(d.ease, t);
    // Written as a weighted sum so e == 1 gives the end value bit for bit.
    d.setter(d.path ? d.path(d.start, e) : d.start * (1.f - e) + d.end * e);
}

void TweenPlayer::MoveSequence(TweenData& d, float to, bool fire) {
    const float from = d.seqTime;
    d.seqTime = to;
    const bool forward = to >= from;
    const size_t n = d.entries.size();
    for (size_t k = 0; k < n && d.alive; ++k) {
        const size_t i = forward ? k : n - 1 - k;
        if (i >= d.entries.size()) break;  // a callback cleared the sequence
        const SequenceEntry& e = d.entries[i];
        const float s = e.start;
        if (e.callback) {
            const bool crossed = forward ? (from < s && s <= to) : (to < s && s <= from);
            if (crossed) Fire(d, e.callback, fire);
            continue;
        }
        if (forward && to < s) continue;  // not reached yet
        MoveChild(e, std::clamp(to - s, 0.f, e.length), forward, fire);
    }
}

void TweenPlayer::MoveChild(const SequenceEntry& e, float local, bool forward, bool fire) {
    TweenData* c = manager_.Get(e.child);
    if (!c) return;  // killed (its target died): the sequence plays on without it
    if (c->touched ? c->position == local : !forward) return;
    Goto(*c, local, fire);
}

void TweenPlayer::FinishStep(TweenData& d, int doneLoops, bool finished, bool fire) {
    if (fire && d.onUpdate) d.onUpdate();
    const int before = d.completedLoops;
    d.completedLoops = doneLoops;
    const int last = std::min(doneLoops, before + kMaxStepCallbacks);
    for (int k = before; k < last && d.alive; ++k) Fire(d, d.onStepComplete, fire);
    if (!d.alive) return;
    const bool wasComplete = d.complete;
    d.complete = finished;
    if (!finished || wasComplete) return;
    if (!d.inSequence) d.playing = false;
    Fire(d, d.onComplete, fire);
    if (fire && d.alive && d.autoKill && !d.inSequence) manager_.Kill(d.id());
}

void TweenPlayer::Fire(TweenData& d, const std::function<void()>& callback, bool fire) {
    if (!fire || !callback || !d.alive) return;
    // A copy, so the callback may replace itself or kill its tween while it runs.
    auto run = callback;
    run();
}

}  // namespace mv
