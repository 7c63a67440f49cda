#pragma once
// The game's entry point to tweening: to-value tweens on any getter/setter,
// shortcuts for transforms, colours, values and counters, sequences, shakes
// and punches, and kill-by-target.
//
// A tween is bound to a target object (a component or game object; a transform
// binds its game object): when the target is destroyed the tween is killed and
// its setter is never called again. A null target makes a free tween.
#include <functional>
#include <glm/glm.hpp>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace mv {

class Transform;

class Tweens {
public:
    // From the getter's value when the tween starts (after its delay) to endValue.
    // T is float, int, glm::vec2, glm::vec3 or glm::vec4 (taken from endValue).
    template <class T>
    static Tween To(Object* target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Make(
            target, [g = std::move(getter)] { return TweenValue<T>::Pack(g()); },
            [s = std::move(setter)](const glm::vec4& v) { s(TweenValue<T>::Unpack(v)); },
            TweenValue<T>::Pack(endValue), duration);
    }

    // Transforms (local scale; world or local position; Euler degrees, the short way).
    static Tween Scale(Transform* t, const glm::vec3& end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    static Tween Move(Transform* t, const glm::vec3& end, float duration);
    static Tween LocalMove(Transform* t, const glm::vec3& end, float duration);
    // One axis (0 x, 1 y, 2 z) of the local position; the other axes stay free.
    static Tween LocalMoveAxis(Transform* t, int axis, float end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration) {
        return LocalMoveAxis(t, 0, end, duration);
    }
    static Tween LocalMoveY(Transform* t, float end, float duration) {
        return LocalMoveAxis(t, 1, end, duration);
    }
    static Tween LocalMoveZ(Transform* t, float end, float duration) {
        return LocalMoveAxis(t, 2, end, duration);
    }
    static Tween Rotate(Transform* t, const glm::vec3& endEuler, float duration);
    static Tween LocalRotate(Transform* t, const glm::vec3& endEuler, float duration);

    // Colour of anything with a colour getter/setter (materials, images, texts);
    // Fade tweens only its alpha.
    static Tween Color(Object* target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                       const glm::vec4& end, float duration);
    static Tween Fade(Object* target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                      float alpha, float duration);
    // A float from one value to another, handed to onValue (fills, volumes).
    static Tween Value(Object* target, float from, float to, float duration,
                       std::function<void(float)> onValue);
    // An integer counted from one value to another (coins counting up).
    static Tween Counter(Object* target, int from, int to, float duration, std::function<void(int)> onValue);

    static mv::Sequence Sequence();

    // Shakes the local scale (or position) and returns it to where it was at the end.
    // vibrato: shakes per second; randomness: how far (degrees) each shake turns
    // from the opposite of the last; fadeOut: the shakes shrink towards the end.
    static Tween ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    // Springs out by punch and back, vibrato times, ending where it started.
    // elasticity (0..1): how far it swings past the start on the way back.
    static Tween PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchRotation(Transform* t, const glm::vec3& punchEuler, float duration, int vibrato = 10,
                               float elasticity = 1.f);

    // Kills the tweens bound to target (a transform: its game object); returns how many.
    static int Kill(Object* target, bool complete = false);
    static int Kill(Transform* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens and sequences alive now.
    static int ActiveCount();
    // Pre-reserves room (no cap: more still fit).
    static void SetCapacity(int tweens, int sequences);

    // The non-template core of To: values packed as vec4.
    static Tween Make(Object* target, std::function<glm::vec4()> getter,
                      std::function<void(const glm::vec4&)> setter, const glm::vec4& end, float duration);
};

}  // namespace mv
