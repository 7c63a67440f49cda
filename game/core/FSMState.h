#pragma once
// One state of a machine: its ordered actions and its transitions by event id.
#include <map>
#include <vector>

namespace moonvale {

class FSM;
class FSMAction;

class FSMState {
public:
    FSMState(int id, FSM* owner) : id_(id), owner_(owner) {}

    void AddTransition(int id, FSMState* destinationState);
    FSMState* GetTransition(int eventId) const;
    // The state holds its actions: an added action is owned by this state.
    void AddAction(FSMAction* action);
    bool RemoveAction(FSMAction* action);
    const std::vector<FSMAction*>& GetActions() const { return actions_; }
    int GetId() const { return id_; }
    FSM* GetOwner() const { return owner_; }
    void SendEvent(int eventId);

    ~FSMState();

private:
    int id_;
    FSM* owner_;
    std::map<int, FSMState*> transitionMap_;
    std::vector<FSMAction*> actions_;
};

}  // namespace moonvale
