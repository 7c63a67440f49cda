#include "game/util/UIUlti.h"

#include "engine/ui/EventSystem.h"

namespace moonvale {

bool UIUlti::IsPointerOverUIObject() { return mv::EventSystem::IsPointerOverGameObject(); }

}  // namespace moonvale
