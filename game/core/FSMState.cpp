/*
 * A state looks up its transitions by event id and keeps its actions in the order they were added.
 * It owns those actions through raw pointers, but not the states its transitions lead to. Events
 * are passed on to the owning machine.
 */
#include "game/core/FSMState.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/core/FSM.h"
#include "game/core/FSMAction.h"

namespace moonvale {

FSMState::~FSMState() {
    for (FSMAction* a : actions_) delete a;
}

// The first destination registered for an event id stays; a second one is logged and dropped.
void FSMState::AddTransition(int id, FSMState* destinationState) {
    if (transitionMap_.count(id)) {
        mv::Debug::LogError("state " + std::to_string(id_) + " already contains transition for " + std::to_string(id));
        return;
    }
    transitionMap_[id] = destinationState;
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto it = transitionMap_.find(eventId);
    return it == transitionMap_.end() ? nullptr : it->second;
}

void FSMState::AddAction(FSMAction* action) {
    // The same pointer held twice would be deleted twice by the destructor.
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) {
        mv::Debug::LogWarning("This state already contains " + action->Description());
        return;
    }
    if (action->GetOwner() != this) mv::Debug::LogWarning("This state doesn't own " + action->Description());
    actions_.push_back(action);
}

// An action listed in the machine's current state gets OnExit before it leaves the list. Once
// erased, the destructor no longer deletes it.
bool FSMState::RemoveAction(FSMAction* action) {
    FSMState* current = owner_->CurrentState();
    if (current) {
        auto& cur = current->actions_;
        if (std::find(cur.begin(), cur.end(), action) != cur.end()) action->OnExit();
    }
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return false;
    actions_.erase(it);
    // The caller takes the removed action back.
    return true;
}

void FSMState::SendEvent(int eventId) { owner_->SendEvent(eventId); }

}  // namespace moonvale
