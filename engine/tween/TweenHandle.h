#pragma once
// Chainable settings shared by tweens and sequences; each returns the handle
// itself, so a tween is set up in one expression:
//   Tweens::Scale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
#include <functional>
#include <utility>

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenValue.h"

namespace mv {

template <class Self>
class TweenHandle : public TweenBase {
public:
    using TweenBase::TweenBase;

    Self& SetEase(Ease e) {
        return Set([e](TweenData& d) { d.ease = e; });
    }
    // Before the tween starts; a started tween keeps the delay it waited.
    Self& SetDelay(float seconds) {
        return Set([seconds](TweenData& d) { d.delay = seconds < 0 ? 0 : seconds; });
    }
    // count -1 loops forever (inside a sequence: once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([count, type](TweenData& d) {
            d.loops = count < 0 ? -1 : count;
            d.loopType = type;
        });
    }
    // Unscaled: advances by real time, so it plays on at time scale 0 (pause menus).
    Self& SetUpdate(bool unscaled) {
        return Set([unscaled](TweenData& d) { d.unscaled = unscaled; });
    }
    // Off: a finished tween stays, paused at its end, for Restart or Rewind.
    Self& SetAutoKill(bool autoKill) {
        return Set([autoKill](TweenData& d) { d.autoKill = autoKill; });
    }
    // The end value is an offset from the start value (set before From()).
    Self& SetRelative(bool relative = true) {
        return Set([relative](TweenData& d) { d.relative = relative; });
    }

    // Called every time the tween advances, after the new value is set. Must not
    // replace its own OnUpdate while it runs (kill the tween instead).
    Self& OnUpdate(std::function<void()> fn) {
        return Set([&fn](TweenData& d) { d.onUpdate = std::move(fn); });
    }
    // Each loop's end (the last one included).
    Self& OnStepComplete(std::function<void()> fn) {
        return Set([&fn](TweenData& d) { d.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&fn](TweenData& d) { d.onComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Set([&fn](TweenData& d) { d.onKill = std::move(fn); });
    }

    // Values of the tween's own type (float, int, vec2, vec3, vec4). Both rewind
    // the tween's position without pausing it.
    template <class T>
    Self& ChangeStartValue(const T& value) {
        ChangeStart(TweenValue<T>::Pack(value));
        return self();
    }
    template <class T>
    Self& ChangeEndValue(const T& value, bool snapStartValue = false) {
        ChangeEnd(TweenValue<T>::Pack(value), snapStartValue);
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    template <class F>
    Self& Set(F&& change) {
        if (TweenData* d = Data()) change(*d);
        return self();
    }
};

// A handle to one to-value tween.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
    // Plays from endValue to the current value instead (applies endValue at once).
    Tween& From();
};

}  // namespace mv
