/*
 * Turns each request into a record in the tween pool and returns a handle to it. Nothing moves
 * here: the manager's later frame passes read the start value through the getter and write each
 * blended value through the setter. Transform tweens are keyed to the game object, which is what
 * killing and querying by target compare. Shakes and punches are ordinary tweens whose blend is
 * replaced by a path.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPaths.h"

namespace mv {
namespace {
// For making tweens and reserving room; the kill and query functions use TweenManager::Current()
// and answer 0 or false without a manager.
TweenManager& Manager() { return Engine::Get().Module<TweenManager>(); }

// The lambdas hold a bare Transform pointer, so the game object is passed as target: the player
// checks that it still exists before calling either. A null t gives an empty handle.
Tween Vec3(Transform* t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(const glm::vec3&),
           const glm::vec3& end, float duration) {
    if (!t) return {};
    return Tweens::To<glm::vec3>(
        t->gameObject(), [t, get] { return (t->*get)(); }, [t, set](glm::vec3 v) { (t->*set)(v); }, end,
        duration);
}

Tween Euler(Transform* t, bool local, const glm::vec3& end, float duration) {
    Tween tw = local ? Vec3(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, end, duration)
                     : Vec3(t, &Transform::eulerAngles, &Transform::SetEulerAngles, end, duration);
    // From 10 to 350 degrees, the difference of 340 becomes -20 when the tween starts, so it ends
    // at -10. A relative tween skips this.
    if (TweenData* d = TweenManager::Find(tw)) d->shortestAngles = true;
    return tw;
}

// A tween on a transform value that follows a path and ends where it started.
Tween OnPath(Tween tw, TweenPaths::Path path) {
    if (TweenData* d = TweenManager::Find(tw)) {
        d->path = std::move(path);
        // The path receives eased progress, so the default OutQuad would crowd the swings towards
        // the beginning.
        d->ease = Ease::Linear;
    }
    return tw;
}
}  // namespace

// The getter is only stored here; the player calls it on the first step past the delay. A null
// target never counts as lost and cannot be killed by target. A negative duration becomes 0, which
// finishes on that first step.
Tween Tweens::Make(Object* target, std::function<glm::vec4()> getter,
                   std::function<void(const glm::vec4&)> setter, const glm::vec4& end, float duration) {
    TweenManager& m = Manager();
    const TweenId id = m.Create(TweenKind::Tweener, target);
    TweenData& d = *m.Get(id);
    d.getter = std::move(getter);
    d.setter = std::move(setter);
    d.end = end;
    d.duration = duration < 0 ? 0 : duration;
    return Tween(id);
}

Tween Tweens::Scale(Transform* t, const glm::vec3& end, float duration) {
    return Vec3(t, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }
Tween Tweens::Move(Transform* t, const glm::vec3& end, float duration) {
    return Vec3(t, &Transform::position, &Transform::SetPosition, end, duration);
}
Tween Tweens::LocalMove(Transform* t, const glm::vec3& end, float duration) {
    return Vec3(t, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Tween Tweens::LocalMoveAxis(Transform* t, int axis, float end, float duration) {
    if (!t || axis < 0 || axis > 2) return {};
    return To<float>(
        t->gameObject(), [t, axis] { return t->localPosition()[axis]; },
        [t, axis](float v) {
            // Read afresh on each step, so tweens on the other axes can run alongside.
            glm::vec3 p = t->localPosition();
            p[axis] = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::Rotate(Transform* t, const glm::vec3& endEuler, float duration) {
    return Euler(t, false, endEuler, duration);
}
Tween Tweens::LocalRotate(Transform* t, const glm::vec3& endEuler, float duration) {
    return Euler(t, true, endEuler, duration);
}

Tween Tweens::Color(Object* target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                    const glm::vec4& end, float duration) {
    return To<glm::vec4>(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::Fade(Object* target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                   float alpha, float duration) {
    return To<float>(
        target, [get] { return get().a; },
        [get, set](float a) {
            // Changes made to the rgb during the fade are kept, as only alpha is replaced.
            glm::vec4 c = get();
            c.a = a;
            set(c);
        },
        alpha, duration);
}

// onValue first runs when the tween first advances, so from itself may not be reported.
Tween Tweens::Value(Object* target, float from, float to, float duration,
                    std::function<void(float)> onValue) {
    return To<float>(
        target, [from] { return from; }, std::move(onValue), to, duration);
}

// Halfway in eased progress from 0 to 3 is 1.5, which is reported as 2.
Tween Tweens::Counter(Object* target, int from, int to, float duration, std::function<void(int)> onValue) {
    return To<int>(
        target, [from] { return from; }, std::move(onValue), to, duration);
}

// With no target, the sequence itself is out of reach of a kill by target, though its children are
// not.
mv::Sequence Tweens::Sequence() { return mv::Sequence(Manager().Create(TweenKind::Sequence, nullptr)); }

Tween Tweens::ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato,
                         float randomness, bool fadeOut) {
    // The zero end value is not used, because the path replaces the blend.
    return OnPath(Scale(t, glm::vec3(0.f), duration),
                  TweenPaths::Shake(duration, strength, vibrato, randomness, fadeOut));
}
Tween Tweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeScale(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    return OnPath(LocalMove(t, glm::vec3(0.f), duration),
                  TweenPaths::Shake(duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato,
                         float elasticity) {
    // The punch is added to the current scale: from 1, a punch of 0.5 with vibrato 1 gives 1 + 0.5
    // * 0.5 = 1.25 halfway.
    return OnPath(Scale(t, glm::vec3(0.f), duration), TweenPaths::Punch(punch, vibrato, elasticity));
}
Tween Tweens::PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity) {
    return OnPath(LocalMove(t, glm::vec3(0.f), duration), TweenPaths::Punch(punch, vibrato, elasticity));
}
Tween Tweens::PunchRotation(Transform* t, const glm::vec3& punchEuler, float duration, int vibrato,
                            float elasticity) {
    Tween tw =
        Vec3(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, glm::vec3(0.f), duration);
    return OnPath(tw, TweenPaths::Punch(punchEuler, vibrato, elasticity));
}

int Tweens::Kill(Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}
// Reaches every tween keyed to the game object, not just those on its transform.
int Tweens::Kill(Transform* target, bool complete) {
    return target ? Kill(target->gameObject(), complete) : 0;
}

// A sequence's children die with it and are not in the returned count.
int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

// Also true for paused tweens and for finished ones kept by SetAutoKill(false).
bool Tweens::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && m->HasTweens(target);
}

// Children count too: a sequence holding two tweens adds 3.
int Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->activeCount() : 0;
}

void Tweens::SetCapacity(int tweens, int sequences) { Manager().Reserve(tweens, sequences); }

}  // namespace mv
