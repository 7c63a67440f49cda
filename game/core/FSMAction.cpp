/*
 * Names an action by its run-time class, so a subclass needs no override to be readable in
 * warnings.
 */
#include "game/core/FSMAction.h"

#include <typeinfo>

#include "game/core/Singleton.h"

namespace moonvale {

std::string FSMAction::Description() const { return DemangledName(typeid(*this)); }

}  // namespace moonvale
