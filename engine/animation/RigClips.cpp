/*
 * Computes each clip's pose from formulas instead of stored keys. Sample turns seconds into t and
 * into u, the share of the clip from 0 to 1, and calls the clip's function on a fresh RigPose, so
 * no pose depends on earlier frames. Angles are in degrees and offsets in figure heights, which
 * Animator::Apply scales. A looping clip must give the same pose at u 0 and u 1, or it would jump
 * at each repeat; the others hold their last pose.
 */
#include "engine/animation/RigClips.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mv {
namespace {

using P = RigPart;
constexpr float kTau = 6.2831853f;

float Wave(float u, float cycles = 1.f) { return std::sin(kTau * u * cycles); }
// Starts and ends with no speed; the clamp lets callers pass shares before or past their phase.
// Ease(0.25) is about 0.16.
float Ease(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3.f - 2.f * x);
}
// 0 before a, rises to 1 at b, holds, falls back to 0 from c to d.
float Envelope(float u, float a, float b, float c, float d) { return Ease((u - a) / (b - a)) * (1.f - Ease((u - c) / (d - c))); }

// Arms hang along -Y: X -90 points one forward, Z -/+150 raises them up and out.
void Arms(RigPose& p, const glm::vec3& left, const glm::vec3& right) {
    p.Rotate(P::HandLeft, left);
    p.Rotate(P::HandRight, right);
}
void Stride(RigPose& p, float swing, float u) {
    const float s = swing * Wave(u);
    p.Rotate(P::LegLeft, {s, 0, 0});
    p.Rotate(P::LegRight, {-s, 0, 0});
}

void Idle(float, float u, RigPose& p) {
    const float breath = Wave(u);
    p.Move(P::Body, {0, 0.008f * breath, 0});
    p.Move(P::Head, {0, 0.012f * breath, 0});
    Arms(p, {0, 0, -3.f * breath}, {0, 0, 3.f * breath});
}
void Walk(float, float u, RigPose& p) {
    Stride(p, 25.f, u);
    // Each arm swings against the leg on its side. The fabs in the bob below gives two rises per
    // cycle, one for each step.
    Arms(p, {-20.f * Wave(u), 0, 0}, {20.f * Wave(u), 0, 0});
    p.Move(P::Pivot, {0, 0.02f * std::fabs(Wave(u)), 0});
}
void Run(float, float u, RigPose& p) {
    Stride(p, 45.f, u);
    Arms(p, {-45.f * Wave(u) - 20.f, 0, 0}, {45.f * Wave(u) - 20.f, 0, 0});
    p.Rotate(P::Pivot, {10.f, 0, 0});
    p.Move(P::Pivot, {0, 0.04f * std::fabs(Wave(u)), 0});
}
void Point(float, float u, RigPose& p) {
    Idle(0, u, p);
    p.Rotate(P::HandRight, {-90.f * Envelope(u, 0.f, 0.2f, 0.8f, 1.f), 0, 0});
    p.Rotate(P::Head, {0, -10.f * Envelope(u, 0.f, 0.2f, 0.8f, 1.f), 0});
}
void AttackChop(float, float u, RigPose& p) {  // right arm overhead, then down
    // With these phases the arm is at -160 at u 0.4 and at -30 at 0.65, holds there until 0.8 and
    // is back at 0 at the end.
    const float raise = Ease(u / 0.4f), strike = Ease((u - 0.4f) / 0.25f), back = Ease((u - 0.8f) / 0.2f);
    p.Rotate(P::HandRight, {(-160.f * raise + 130.f * strike) * (1.f - back), 0, 0});
    p.Rotate(P::Pivot, {12.f * strike * (1.f - back), 0, 0});
}
void AttackLunge(float, float u, RigPose& p) {  // both arms thrust forward with a step
    const float e = Envelope(u, 0.1f, 0.4f, 0.7f, 1.f);
    Arms(p, {-90.f * e, 0, 0}, {-90.f * e, 0, 0});
    p.Move(P::Pivot, {0, 0, 0.25f * e});
    p.Rotate(P::LegLeft, {-30.f * e, 0, 0});
}
void AttackSpin(float, float u, RigPose& p) {  // arms out, a full turn
    const float e = Envelope(u, 0.f, 0.15f, 0.85f, 1.f);
    Arms(p, {0, 0, -80.f * e}, {0, 0, 80.f * e});
    p.Rotate(P::Pivot, {0, 360.f * Ease(u), 0});
}
void Hit(float, float u, RigPose& p) {
    const float e = Envelope(u, 0.f, 0.15f, 0.4f, 1.f);
    p.Rotate(P::Pivot, {-15.f * e, 0, 0});
    p.Rotate(P::Head, {-20.f * e, 0, 0});
    Arms(p, {-30.f * e, 0, -20.f * e}, {-30.f * e, 0, 20.f * e});
}
void Die(float, float u, RigPose& p) {  // falls on its back and stays
    // The fall is done at u 0.6 and the pose then holds, as no transition leaves "Die" at the
    // clip's end.
    const float fall = Ease(u / 0.6f);
    p.Rotate(P::Pivot, {-90.f * fall, 0, 0});
    p.Move(P::Pivot, {0, 0.1f * fall, -0.1f * fall});
    Arms(p, {0, 0, -60.f * fall}, {0, 0, 60.f * fall});
}
// Runs Die backwards from 0.6, where the figure is just flat, so it begins to rise at once and
// stands at u 1.
void Revive(float t, float u, RigPose& p) { Die(t, 0.6f * (1.f - u), p); }
void Fall(float, float u, RigPose& p) {
    Arms(p, {0, 0, -150.f - 20.f * Wave(u, 2)}, {0, 0, 150.f + 20.f * Wave(u, 2)});
    Stride(p, 30.f, u * 2.f);
}
void Win(float, float u, RigPose& p) {  // jumping, arms up
    // Half a wave per loop gives one jump, from 0 up to 0.15 at u 0.5 and back, so the loop
    // closes.
    p.Move(P::Pivot, {0, 0.15f * std::fabs(Wave(u * 0.5f)), 0});
    Arms(p, {0, 0, -160.f + 10.f * Wave(u)}, {0, 0, 160.f - 10.f * Wave(u)});
}
void Lose(float, float u, RigPose& p) {  // slumped
    p.Rotate(P::Pivot, {18.f, 0, 0});
    p.Rotate(P::Head, {30.f + 3.f * Wave(u), 0, 0});
    Arms(p, {-12.f, 0, 5.f}, {-12.f, 0, -5.f});
    p.Move(P::Pivot, {0, -0.03f, 0});
}
void Happy(float, float u, RigPose& p) {
    p.Move(P::Pivot, {0, 0.08f * std::fabs(Wave(u)), 0});
    const float e = Envelope(u, 0.f, 0.1f, 0.85f, 1.f);
    Arms(p, {0, 0, -120.f * e}, {0, 0, 120.f * e});
}
void Sad(float, float u, RigPose& p) {
    const float e = Envelope(u, 0.f, 0.2f, 0.8f, 1.f);
    // The shake is scaled by e as well, so the head starts and ends straight.
    p.Rotate(P::Head, {35.f * e, 15.f * Wave(u, 2) * e, 0});
    p.Rotate(P::Pivot, {8.f * e, 0, 0});
    Arms(p, {-10.f * e, 0, 0}, {-10.f * e, 0, 0});
}
void Cast(float, float u, RigPose& p) {  // arms up, wiggling
    // The arms are up from u 0 on, with no envelope; the cross-fade into the state raises them.
    Arms(p, {15.f * Wave(u, 4), 0, -160.f}, {-15.f * Wave(u, 4), 0, 160.f});
    p.Rotate(P::Body, {0, 0, 4.f * Wave(u)});
    p.Move(P::Pivot, {0, 0.02f * Wave(u, 2), 0});
}
void Trick(float, float u, RigPose& p) {  // a hop with a full turn
    p.Move(P::Pivot, {0, 0.25f * std::sin(3.14159265f * u), 0});
    p.Rotate(P::Pivot, {0, 360.f * Ease(u), 0});
    Arms(p, {0, 0, -90.f * Wave(u * 0.5f)}, {0, 0, 90.f * Wave(u * 0.5f)});
}
void Prowl(float, float u, RigPose& p) {  // the wolf: crouched, claws forward, slow steps
    p.Rotate(P::Pivot, {25.f, 0, 0});
    p.Move(P::Pivot, {0, -0.05f, 0});
    Arms(p, {-70.f + 10.f * Wave(u), 0, 0}, {-70.f - 10.f * Wave(u), 0, 0});
    Stride(p, 20.f, u);
    // Tips the head back against the pivot's 25 degree lean, so it ends up only 5 degrees down.
    p.Rotate(P::Head, {-20.f, 0, 0});
}

// Name, seconds, loop, function. Lengths must be above 0, as Sample divides by them, and the names
// are what the states' clip lists refer to.
constexpr RigClip kClips[] = {
    {"Idle", 2.4f, true, Idle},      {"Walk", 0.8f, true, Walk},         {"Run", 0.5f, true, Run},
    {"Point", 1.2f, false, Point},   {"Attack0", 0.7f, false, AttackChop}, {"Attack1", 0.7f, false, AttackLunge},
    {"Attack2", 0.8f, false, AttackSpin}, {"Hit", 0.4f, false, Hit},     {"Die", 1.f, false, Die},
    {"Revive", 1.2f, false, Revive}, {"Fall", 0.6f, true, Fall},         {"Win", 0.6f, true, Win},
    {"Lose", 2.f, true, Lose},       {"Happy", 1.2f, false, Happy},      {"Sad", 1.2f, false, Sad},
    {"Cast", 0.8f, true, Cast},      {"Trick", 1.f, false, Trick},       {"Prowl", 1.f, true, Prowl},
};

}  // namespace

const RigClip* RigClips::Find(const std::string& name) {
    auto it = std::find_if(std::begin(kClips), std::end(kClips), [&](const RigClip& c) { return name == c.name; });
    return it == std::end(kClips) ? nullptr : &*it;
}

RigPose RigClips::Sample(const RigClip& clip, float time) {
    // 2 seconds into "Walk", 0.8 long, give t 0.4 and u 0.5; 5 seconds into "Die" are clamped to t
    // 1, so the figure stays down.
    const float t = clip.loop ? std::fmod(std::max(time, 0.f), clip.length) : std::clamp(time, 0.f, clip.length);
    RigPose pose;
    clip.sample(t, t / clip.length, pose);
    return pose;
}

}  // namespace mv
