/*
 * Builds a sequence's timeline as a list of entries, each with a start time and either a child
 * tween's id or a callback. Tweens go through Place, which adopts the child and extends the
 * duration; lastAppend remembers where Join puts the next one. On a dead handle these calls do
 * nothing, so chains stay valid.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

namespace mv {

void Sequence::Place(const TweenBase& tween, float time) {
    TweenData* d = Data();
    TweenData* c = TweenManager::Find(tween);
    if (!d || !c || c == d) return;
    if (c->inSequence) {
        Debug::LogWarning("Sequence: a tween can be placed in only one sequence");
        return;
    }
    if (c->loops < 0) c->loops = 1;  // an endless child would never let the sequence end
    TweenManager::Current()->Adopt(*c);
    const float length = TweenPlayer::PlacedLength(*c);
    d->entries.push_back({time, length, c->id(), {}});
    d->lastAppend = time;
    // Grows only if the tween ends past the current end: with duration 1, a 0.2 long tween at 0.5
    // leaves 1, a 2 long one gives 2.5.
    d->duration = std::max(d->duration, time + length);
}

void Sequence::Shift(TweenData& d, float seconds) {
    for (SequenceEntry& e : d.entries) e.start += seconds;
    d.duration += seconds;
    d.lastAppend += seconds;
}

Sequence& Sequence::Append(const TweenBase& tween) {
    if (TweenData* d = Data()) Place(tween, d->duration);
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    if (TweenData* d = Data()) Place(tween, d->lastAppend);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenBase& tween) {
    Place(tween, std::max(0.f, time));
    return *this;
}

Sequence& Sequence::Prepend(const TweenBase& tween) {
    TweenData* d = Data();
    TweenData* c = TweenManager::Find(tween);
    // Repeats the checks in Place so that a refused tween doesn't shift the timeline.
    if (!d || !c || c == d || c->inSequence) return *this;
    Shift(*d, TweenPlayer::PlacedLength(*c));
    Place(tween, 0.f);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Set([seconds](TweenData& d) { d.duration += std::max(0.f, seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenData* d = Data()) Shift(*d, std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenData* d = Data()) InsertCallback(d->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    TweenData* d = Data();
    if (!d || !fn) return *this;
    time = std::max(0.f, time);
    d->entries.push_back({time, 0.f, {}, std::move(fn)});
    // lastAppend is left alone, so a Join after a callback still lines up with the last placed
    // tween.
    d->duration = std::max(d->duration, time);
    return *this;
}

}  // namespace mv
