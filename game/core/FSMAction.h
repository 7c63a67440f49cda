#pragma once
// Base of every action a state runs. The five hooks do nothing here.
#include <string>

namespace moonvale {

class FSMState;

class FSMAction {
public:
    explicit FSMAction(FSMState* owner) : owner_(owner) {}
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState* GetOwner() const { return owner_; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

    // Used in warnings; by default the name of the action's class.
    virtual std::string Description() const;

private:
    FSMState* owner_;
};

}  // namespace moonvale
