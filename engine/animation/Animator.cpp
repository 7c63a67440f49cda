/*
 * Runs a copy of the controller's parameters through its state graph each frame and poses the
 * rig's parts from the result. SetController fills params_, resolves the transitions against it
 * and enters the default state. Update then advances the clocks, takes at most one transition,
 * samples the clip, blends it with the pose saved when the fade began and hands pose_ to Apply.
 * The setters change only params_, so their effect shows at the next Update. The pointers in
 * state_ and resolved_ reach into the controller and are replaced along with it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/RigClips.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mv {
namespace {

using Type = AnimatorParameterType;

// The names stand in the enum's order, because the value is the index.
const char* TypeName(Type t) {
    static constexpr const char* kNames[] = {"float", "int", "bool", "trigger"};
    return kNames[static_cast<int>(t)];
}

// Joints in figure heights from each part's rest position: hands swing from the
// shoulder, legs from the hip, the head from the neck, the body from its base.
constexpr glm::vec3 kJoint[kRigPartCount] = {{0, 0.3f, 0},  {0, -0.25f, 0}, {0, 0.3f, 0}, {0, 0.2f, 0},
                                             {0, 0.2f, 0},  {0, -0.2f, 0},  {0, 0, 0}};

GameObject* FindDescendant(Transform& t, const std::string& name) {
    for (Transform* c : t.children()) {
        if (c->gameObject()->name() == name) return c->gameObject();
        if (GameObject* g = FindDescendant(*c, name)) return g;
    }
    return nullptr;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    resolved_.clear();
    fromState_.clear();
    state_ = nullptr;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) params_.push_back({p.name, p.type, p.defaultValue});
    // Needs params_ filled first, since Resolve stores indices into it. An unknown default state
    // leaves state_ null, and Update then does nothing.
    Resolve();
    if (const AnimatorState* s = controller_->FindState(controller_->defaultState)) Enter(*s, 0.f);
}

Animator::Param* Animator::Find(const std::string& name, Type type) const {
    for (const Param& p : params_)
        if (p.name == name && p.type == type) return const_cast<Param*>(&p);
    return nullptr;
}

Animator::Param* Animator::FindForWrite(const std::string& name, Type type) {
    Param* p = Find(name, type);
    if (!p)
        Debug::LogWarning("Animator '" + gameObject()->name() + "': no " + TypeName(type) + " parameter '" + name +
                          "'");
    return p;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = FindForWrite(name, Type::Bool)) p->value = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = Find(name, Type::Bool);
    return p && p->value != 0.f;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = FindForWrite(name, Type::Float)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = Find(name, Type::Float);
    return p ? p->value : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Param* p = FindForWrite(name, Type::Int)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = Find(name, Type::Int);
    return p ? static_cast<int>(p->value) : 0;
}
// A trigger fired when no transition can use it stays set over later frames; Update clears it when
// a transition testing it with If is taken.
void Animator::SetTrigger(const std::string& name) {
    if (Param* p = FindForWrite(name, Type::Trigger)) p->value = 1.f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = FindForWrite(name, Type::Trigger)) p->value = 0.f;
}

// If and IfNot look for a bool before a trigger, the other modes for a float before an int.
// If("Attack") thus finds the bool, though a float has the same name.
int Animator::ConditionParam(const AnimatorCondition& c) const {
    const bool boolish = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
    const Param* p = boolish ? Find(c.parameter, Type::Bool) : Find(c.parameter, Type::Float);
    if (!p) p = boolish ? Find(c.parameter, Type::Trigger) : Find(c.parameter, Type::Int);
    return p ? static_cast<int>(p - params_.data()) : -1;
}

void Animator::Resolve() {
    for (bool any : {true, false})
        for (const AnimatorTransition& t : controller_->transitions) {
            if ((t.from == AnimatorController::kAnyState) != any) continue;
            Resolved r{&t, any, any ? nullptr : controller_->FindState(t.from), controller_->FindState(t.to), {}, {}};
            if (!r.to) continue;  // to a state the graph lacks (Validate names it): never taken
            for (const std::string& n : t.notFrom)
                if (const AnimatorState* s = controller_->FindState(n)) r.notFrom.push_back(s);
            for (const AnimatorCondition& c : t.conditions) r.params.push_back(ConditionParam(c));
            resolved_.push_back(std::move(r));
        }
    // Filled only once resolved_ is complete, because these pointers would dangle if the vector
    // grew afterwards.
    fromState_.assign(controller_->states.size(), {});
    for (size_t i = 0; i < controller_->states.size(); ++i)
        for (const Resolved& r : resolved_)
            if (Leaves(r, &controller_->states[i])) fromState_[i].push_back(&r);
}

bool Animator::Leaves(const Resolved& r, const AnimatorState* state) {
    if (r.any) {
        if (std::find(r.notFrom.begin(), r.notFrom.end(), state) != r.notFrom.end()) return false;
    } else if (r.from != state) {
        return false;
    }
    // Without this a held bool such as "Win" would re-enter its own state each frame and keep it
    // at time 0.
    return r.to != state || r.transition->canTransitionToSelf;
}

bool Animator::Holds(const AnimatorCondition& c, int param) const {
    // A condition on a missing parameter fails in every mode, IfNot included, so its transition is
    // not taken.
    if (param < 0) return false;
    const Param* p = &params_[param];
    switch (c.mode) {
        case ConditionMode::If: return p->value != 0.f;
        case ConditionMode::IfNot: return p->value == 0.f;
        case ConditionMode::Greater: return p->value > c.threshold;
        case ConditionMode::Less: return p->value < c.threshold;
        case ConditionMode::Equals: return p->value == c.threshold;
        case ConditionMode::NotEqual: return p->value != c.threshold;
    }
    return false;
}

bool Animator::Allows(const Resolved& r) const {
    const AnimatorTransition& t = *r.transition;
    // The time is the current state's, so r must come from that state's list. Without a clip it
    // stays 0, short of the default exit time of 1.
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (size_t i = 0; i < t.conditions.size(); ++i)
        if (!Holds(t.conditions[i], r.params[i])) return false;
    return true;
}

const AnimatorTransition* Animator::NextTransition() const {
    // Any-state transitions are looked at before the current state's own (the lists keep that order).
    for (const Resolved* r : fromState_[state_ - controller_->states.data()])
        if (Allows(*r)) return r->transition;
    return nullptr;
}

void Animator::Enter(const AnimatorState& state, float fade) {
    // pose_ may itself be a half-done blend; starting from it keeps a fade that interrupts another
    // from jumping.
    if (fade > 0.f) fadeFrom_ = pose_;
    fadeTime_ = 0.f;
    fadeDuration_ = fade;
    state_ = &state;
    stateTime_ = 0.f;
    const int variants = static_cast<int>(state.clips.size());
    // The variant is read once, on entry, and kept until the next one. With three clips 1.6 rounds
    // to 2, and 5 or -1 is clamped to 2 or 0.
    variant_ = state.variantParameter.empty()
                   ? 0
                   : std::clamp(static_cast<int>(std::lround(GetFloat(state.variantParameter))), 0, variants - 1);
    clip_ = variants ? RigClips::Find(state.clips[variant_]) : nullptr;
}

void Animator::Play(const std::string& state) { CrossFade(state, 0.f); }

void Animator::CrossFade(const std::string& state, float duration) {
    const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator '" + gameObject()->name() + "': no state '" + state + "'");
        return;
    }
    Enter(*s, duration);
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

float Animator::normalizedTime() const { return clip_ ? static_cast<float>(stateTime_ / clip_->length) : 0.f; }

void Animator::Awake() { Rebind(); }

// One found part is enough, so a rig lacking some parts counts as bound and Update does not search
// again.
bool Animator::bound() const {
    return std::any_of(bones_.begin(), bones_.end(), [](const Bone& b) { return b.object.get() != nullptr; });
}

// The parts' present transforms are taken as the rest pose, so call it while the figure stands at
// rest, not after Apply has moved it.
void Animator::Rebind() {
    for (int i = 0; i < kRigPartCount - 1; ++i) {
        GameObject* g = FindDescendant(transform(), RigPartName(static_cast<RigPart>(i)));
        bones_[i] = g ? Bone{g, g->transform().localPosition(), g->transform().localRotation()} : Bone{};
    }
    // The pivot is the parts' parent when the rig has one between them and the root.
    GameObject* body = bones_[static_cast<int>(RigPart::Body)].object.get();
    Transform* pivot = body ? body->transform().parent() : nullptr;
    bones_[static_cast<int>(RigPart::Pivot)] =
        pivot && pivot != &transform()
            ? Bone{pivot->gameObject(), pivot->localPosition(), pivot->localRotation()}
            : Bone{};
    const Bone& head = bones_[static_cast<int>(RigPart::Head)];
    const Bone& leg = bones_[static_cast<int>(RigPart::LegLeft)];
    // The rest distance from leg to head scales joints and offsets: a head at y 1.5 and a leg at
    // 0.3 give 1.2. A missing part or a distance not above 0 falls back to 1.
    const float h = head.object && leg.object ? head.restPosition.y - leg.restPosition.y : 0.f;
    figureHeight_ = h > 0.f ? h : 1.f;
}

void Animator::Update() {
    if (!controller_ || !state_) return;
    const float dt = Time::deltaTime() * speed;
    // The state's speed scales only its clip; fades run on dt, so a slow state still fades in its
    // set time.
    stateTime_ += dt * state_->speed;
    if (fadeDuration_ > 0.f && (fadeTime_ += dt) >= fadeDuration_) fadeDuration_ = 0.f;
    if (const AnimatorTransition* t = NextTransition()) {
        // The triggers used are cleared at once, or a self-transition such as "Hit" on "Wolf"
        // would restart the state each frame.
        for (const AnimatorCondition& c : t->conditions)
            if (Param* p = Find(c.parameter, Type::Trigger); p && c.mode == ConditionMode::If) p->value = 0.f;
        Enter(*controller_->FindState(t->to), t->duration);
    }
    // Looping clips are sampled at the time within the loop, taken in double.
    const double clipTime = clip_ && clip_->loop && clip_->length > 0.f ? std::fmod(std::max(stateTime_, 0.0), clip_->length)
                                                                         : std::min(stateTime_, 1e9);
    RigPose target = clip_ ? RigClips::Sample(*clip_, static_cast<float>(clipTime)) : RigPose{};
    // 0.05 seconds into a 0.15 second fade w is 1/3, which the smoothstep below turns into a
    // weight of about 0.26. In the frame of the transition itself w is 0.
    const float w = fadeDuration_ > 0.f ? fadeTime_ / fadeDuration_ : 1.f;
    pose_ = w < 1.f ? RigPose::Blend(fadeFrom_, target, w * w * (3.f - 2.f * w)) : target;
    if (!bound()) Rebind();
    Apply();
}

void Animator::Apply() {
    for (int i = 0; i < kRigPartCount; ++i) {
        GameObject* g = bones_[i].object.get();
        if (!g) continue;
        const PartPose& p = pose_.parts[i];
        // Positions start from the rest pose each time, so nothing accumulates over frames. Adding
        // joint - rotation * joint keeps the joint in place: with a joint 0.3 above the part and a
        // turn of -90 degrees about X, rotation * joint is {0, 0, -0.3} and the part moves by {0,
        // 0.3, 0.3}, up and forward.
        const glm::vec3 joint = kJoint[i] * figureHeight_;
        // Rotate about the joint, then add the clip's offset.
        g->transform().SetLocalPosition(bones_[i].restPosition + joint - p.rotation * joint +
                                        p.offset * figureHeight_);
        g->transform().SetLocalRotation(p.rotation * bones_[i].restRotation);
    }
}

}  // namespace mv
