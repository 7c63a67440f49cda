/*
 * Builds the controller with three states, Idle, Walk and Point, in code and hands the same
 * instance to every caller. On, Off and Go are shorthands that keep the transition table readable.
 */
#include "game/investigation/SuspectAnimator.h"

namespace moonvale {

namespace {
using mv::AnimatorCondition;
using mv::ConditionMode;
AnimatorCondition On(const char* p) { return {p, ConditionMode::If, 0.f}; }
AnimatorCondition Off(const char* p) { return {p, ConditionMode::IfNot, 0.f}; }
mv::AnimatorTransition Go(const char* from, const char* to, std::vector<AnimatorCondition> when) {
    mv::AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(when);
    // Every transition built here blends over the same 0.2 s.
    t.duration = 0.2f;
    return t;
}
}  // namespace

std::shared_ptr<const mv::AnimatorController> SuspectAnimator::Controller() {
    // Built on the first call and shared as const afterwards, so one figure cannot alter the graph
    // of another.
    static const auto controller = [] {
        auto c = std::make_shared<mv::AnimatorController>();
        c->parameters = {{"Walk", mv::AnimatorParameterType::Bool}, {"Point", mv::AnimatorParameterType::Bool}};
        c->states = {{"Idle", {"Idle"}, "", 1.f}, {"Walk", {"Walk"}, "", 1.f}, {"Point", {"Point"}, "", 1.f}};
        // Point can start from any state but ends only in Idle. A suspect that points while
        // walking therefore goes Walk, Point, Idle, and then back to Walk if that bool is still
        // on.
        c->transitions = {
            Go(mv::AnimatorController::kAnyState.c_str(), "Point", {On("Point")}),
            Go("Point", "Idle", {Off("Point")}),
            Go("Idle", "Walk", {On("Walk")}),
            Go("Walk", "Idle", {Off("Walk")}),
        };
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

}  // namespace moonvale
