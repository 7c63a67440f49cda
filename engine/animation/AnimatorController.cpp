/*
 * Builds the graph shared by the figures and checks graphs for names that lead nowhere. Figure
 * assembles parameters, states and transitions on its first call, and later calls return the same
 * const object, so values that differ between figures live in each Animator. The order of the
 * transition list is behaviour: an Animator takes the first any-state transition that passes, then
 * looks at the current state's own.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/RigClips.h"

namespace mv {
namespace {

using Type = AnimatorParameterType;
using Mode = ConditionMode;

// The mode decides the kind: If("Attack") is met by the bool "Attack" but not by the float of that
// name.
bool HasParameter(const AnimatorController& c, const AnimatorCondition& cond) {
    const bool boolish = cond.mode == Mode::If || cond.mode == Mode::IfNot;
    return std::any_of(c.parameters.begin(), c.parameters.end(), [&](const AnimatorParameter& p) {
        const bool pBool = p.type == Type::Bool || p.type == Type::Trigger;
        return p.name == cond.parameter && pBool == boolish;
    });
}

AnimatorCondition If(const char* p) { return {p, Mode::If, 0.f}; }
AnimatorCondition IfNot(const char* p) { return {p, Mode::IfNot, 0.f}; }

// States a figure leaves only by its own transitions (death and getting up).
const std::vector<std::string> kLocked = {"Die", "Revive"};

AnimatorTransition Go(const char* from, const char* to, std::vector<AnimatorCondition> conds) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conds);
    return t;
}
// toSelf lets a second trigger restart the state, as for a new bite during "Hit". Held bools leave
// it off, or their state would restart each frame.
AnimatorTransition Any(const char* to, std::vector<AnimatorCondition> conds, bool toSelf = false) {
    AnimatorTransition t = Go(AnimatorController::kAnyState.c_str(), to, std::move(conds));
    t.canTransitionToSelf = toSelf;
    t.notFrom = kLocked;
    return t;
}
// exitTime stays at its default of 1, so the state is left after one pass of its clip, looping or
// not: "Cast" loops but ends after 0.8 seconds. canTransitionToSelf matters only for "Attack" to
// "Attack".
AnimatorTransition AtEnd(const char* from, const char* to, std::vector<AnimatorCondition> conds = {}) {
    AnimatorTransition t = Go(from, to, std::move(conds));
    t.hasExitTime = true;
    t.canTransitionToSelf = true;
    return t;
}

std::vector<AnimatorParameter> FigureParameters() {
    std::vector<AnimatorParameter> out;
    // "Attack" is a held bool and the attack variant's float; the role games fire
    // "isAttack" (the attacker), "Wolf" and "Witch" (their victims) and "isRevival".
    for (const char* b : {"Walk", "Run", "Fall", "Win", "Lose", "Die", "Move", "Attack"}) out.push_back({b, Type::Bool});
    for (const char* t : {"Point", "Action", "True", "Wrong", "isAttack", "Wolf", "Witch", "isRevival"})
        out.push_back({t, Type::Trigger});
    out.push_back({"Attack", Type::Float});
    return out;
}

std::vector<AnimatorState> FigureStates() {
    std::vector<AnimatorState> out;
    // Each of these plays the one clip of its own name. No transition leads to "Prowl", so it is
    // entered through Play or CrossFade.
    for (const char* s : {"Idle", "Walk", "Run", "Point", "Hit", "Die", "Fall", "Win", "Lose", "Happy", "Sad",
                          "Cast", "Revive", "Trick", "Prowl"})
        out.push_back({s, {s}, "", 1.f});
    out.push_back({"Attack", {"Attack0", "Attack1", "Attack2"}, "Attack"});
    return out;
}

// Conditions of one entry must all hold, so an "or" takes two entries: Idle goes to Walk on "Walk"
// and again on "Move". Run stands before Walk, so with both set an idle figure runs. Attack to
// itself stands before Attack to Idle, so at the clip's end a held "Attack" starts it anew, with
// the variant read again, and otherwise the figure goes idle. Any-state entries cannot leave Die
// or Revive; a "Die" set again while getting up waits until Revive has ended.
std::vector<AnimatorTransition> FigureTransitions() {
    return {
        // Death first: nothing else plays over it; a figure gets up when it is no longer dead.
        Any("Die", {If("Die")}),
        Go("Die", "Revive", {IfNot("Die")}), AtEnd("Revive", "Idle"),
        // Held poses, while their bool is on.
        Any("Win", {If("Win")}), Any("Lose", {If("Lose")}), Any("Fall", {If("Fall")}),
        Go("Win", "Idle", {IfNot("Win")}), Go("Lose", "Idle", {IfNot("Lose")}), Go("Fall", "Idle", {IfNot("Fall")}),
        // A victim flinches at each bite or strike; the witch casts as she pours.
        Any("Hit", {If("Wolf")}, true), Any("Hit", {If("Witch")}, true), Any("Cast", {If("isRevival")}, true),
        AtEnd("Cast", "Idle"),
        // Attacks: once per "isAttack", over and over while "Attack" is held.
        Any("Attack", {If("isAttack")}, true), Any("Attack", {If("Attack")}),
        AtEnd("Attack", "Attack", {If("Attack")}), AtEnd("Attack", "Idle"),
        Any("Point", {If("Point")}, true), Any("Trick", {If("Action")}, true), Any("Happy", {If("True")}, true),
        Any("Sad", {If("Wrong")}, true),
        AtEnd("Point", "Idle"), AtEnd("Trick", "Idle"), AtEnd("Happy", "Idle"), AtEnd("Sad", "Idle"),
        AtEnd("Hit", "Idle"),
        // Locomotion.
        Go("Idle", "Run", {If("Run")}), Go("Walk", "Run", {If("Run")}),
        Go("Idle", "Walk", {If("Walk")}), Go("Idle", "Walk", {If("Move")}),
        Go("Run", "Walk", {IfNot("Run"), If("Walk")}), Go("Run", "Walk", {IfNot("Run"), If("Move")}),
        Go("Walk", "Idle", {IfNot("Walk"), IfNot("Move")}),
        Go("Run", "Idle", {IfNot("Run"), IfNot("Walk"), IfNot("Move")}),
    };
}

}  // namespace

// The pointer reaches into states, so it holds only while that vector is unchanged. Of duplicate
// names the first is found.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    if (!FindState(defaultState)) problems.push_back("default state '" + defaultState + "' does not exist");
    for (const AnimatorState& s : states) {
        if (s.clips.empty()) problems.push_back("state '" + s.name + "' has no clip");
        for (const std::string& clip : s.clips)
            if (!RigClips::Find(clip)) problems.push_back("state '" + s.name + "': no clip '" + clip + "'");
    }
    for (const AnimatorTransition& t : transitions) {
        // kAnyState is a marker and not an entry in states, so it is let through here.
        if (t.from != kAnyState && !FindState(t.from)) problems.push_back("transition from unknown '" + t.from + "'");
        if (!FindState(t.to)) problems.push_back("transition to unknown '" + t.to + "'");
        for (const AnimatorCondition& c : t.conditions)
            if (!HasParameter(*this, c)) problems.push_back("condition on unknown parameter '" + c.parameter + "'");
    }
    return problems;
}

std::shared_ptr<const AnimatorController> AnimatorController::Figure() {
    static const auto figure = [] {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = FigureParameters();
        c->states = FigureStates();
        c->transitions = FigureTransitions();
        c->defaultState = "Idle";
        return c;
    }();
    return figure;
}

}  // namespace mv
