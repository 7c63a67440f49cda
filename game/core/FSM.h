#pragma once
// A small finite-state machine: states keyed by id, each with ordered actions.
// Its owner forwards the frame hooks (Update, LateUpdate, FixedUpdate).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/FSMState.h"

namespace moonvale {

class FSMAction;

// Performs one hook on one action.
using StateActionProcessor = std::function<void(FSMAction&)>;

class FSM {
public:
    explicit FSM(std::string name) : name_(std::move(name)) {}
    virtual ~FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name_; }

    FSMState* AddState(int id);
    void Start(int id);
    void ChangeToState(FSMState* state);
    void SendEvent(int eventId);
    FSMState* ResolveTransition(int eventId) const;
    // -1 while the machine has no current state.
    int GetCurrentState() const;
    FSMState* CurrentState() const { return currentState_; }
    FSMState* GetState(int id) const;

    void Update();
    void LateUpdate();
    void FixedUpdate();

    // Runs one hook over the state's actions; stops when the current state changes.
    void ProcessStateAction(FSMState* state, const StateActionProcessor& actionProcessor);

private:
    std::string name_;
    FSMState* currentState_ = nullptr;
    std::map<int, std::unique_ptr<FSMState>> stateMap_;
};

}  // namespace moonvale
