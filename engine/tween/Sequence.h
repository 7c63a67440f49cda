#pragma once
// A timeline of tweens and callbacks, played, looped and controlled as one tween.
//   auto s = Tweens::Sequence();
//   s.Append(Tweens::Scale(t, 1.2f, 0.2f)).Append(Tweens::Scale(t, 1.f, 0.2f))
//    .AppendCallback([] { ... }).SetLoops(2);
// A tween placed in a sequence no longer plays on its own.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace mv {

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    // At the current end of the timeline.
    Sequence& Append(const TweenBase& tween);
    // At the start of the tween appended (or inserted) last.
    Sequence& Join(const TweenBase& tween);
    Sequence& Insert(float time, const TweenBase& tween);
    // Moves everything already placed later by seconds.
    Sequence& Prepend(const TweenBase& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

private:
    void Place(const TweenBase& tween, float time);
    void Shift(TweenData& d, float seconds);
};

}  // namespace mv
