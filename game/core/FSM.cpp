/*
 * Runs a state machine whose states hold lists of actions. Start or SendEvent picks a target
 * state, ChangeToState runs the exit and enter actions, and the update methods pass each tick to
 * the current state's actions. The map owns the states; other pointers to them are only borrowed.
 */
#include "game/core/FSM.h"

#include "engine/core/Debug.h"
#include "game/core/FSMAction.h"

namespace moonvale {

FSMState* FSM::AddState(int id) {
    if (stateMap_.count(id)) {
        mv::Debug::LogWarning("The FSM already contains: " + std::to_string(id));
        // A duplicate id keeps the existing state and returns null, so callers must check before
        // adding actions.
        return nullptr;
    }
    auto state = std::make_unique<FSMState>(id, this);
    FSMState* raw = state.get();
    stateMap_.emplace(id, std::move(state));
    return raw;
}

FSMState* FSM::GetState(int id) const {
    auto it = stateMap_.find(id);
    return it == stateMap_.end() ? nullptr : it->second.get();
}

void FSM::Start(int id) {
    FSMState* state = GetState(id);
    if (!state) {
        mv::Debug::LogWarning("The FSM doesn't contain: " + std::to_string(id));
        return;
    }
    ChangeToState(state);
}

void FSM::ChangeToState(FSMState* state) {
    // Exit actions run while the old state is still current, and enter actions run once the new
    // one is. A transition to the same state exits and enters it again.
    if (currentState_) ProcessStateAction(currentState_, [](FSMAction& a) { a.OnExit(); });
    currentState_ = state;
    ProcessStateAction(currentState_, [](FSMAction& a) { a.OnEnter(); });
}

void FSM::SendEvent(int eventId) {
    if (!currentState_) {
        // Nothing to resolve against: report it instead of following a null state.
        mv::Debug::LogWarning("The FSM " + name_ + " has no current state for event " + std::to_string(eventId));
        return;
    }
    FSMState* target = currentState_->GetTransition(eventId);
    if (!target) {
        mv::Debug::LogWarning("The current state " + std::to_string(currentState_->GetId()) + " of FSM " + name_ +
                              " has no transition for event " + std::to_string(eventId));
        return;
    }
    ChangeToState(target);
}

// Looks up where an event would lead without changing state or logging a warning.
FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState_ ? currentState_->GetTransition(eventId) : nullptr;
}

int FSM::GetCurrentState() const { return currentState_ ? currentState_->GetId() : -1; }

void FSM::Update() {
    if (currentState_) ProcessStateAction(currentState_, [](FSMAction& a) { a.OnUpdate(); });
}
void FSM::LateUpdate() {
    if (currentState_) ProcessStateAction(currentState_, [](FSMAction& a) { a.OnLateUpdate(); });
}
void FSM::FixedUpdate() {
    if (currentState_) ProcessStateAction(currentState_, [](FSMAction& a) { a.OnFixedUpdate(); });
}

void FSM::ProcessStateAction(FSMState* state, const StateActionProcessor& actionProcessor) {
    if (!state || state->GetActions().empty()) return;
    FSMState* snapshot = currentState_;
    // The count is read again each step: actions added during the pass are reached.
    for (size_t i = 0; i < state->GetActions().size(); ++i) {
        // An action may change the state during the pass. If the first of three actions does so in
        // OnUpdate, the new state has already been entered on return, and the old state's other
        // two must not run.
        if (currentState_ != snapshot) return;
        actionProcessor(*state->GetActions()[i]);
    }
}

}  // namespace moonvale
