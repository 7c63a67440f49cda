/*
 * Answers the chase's clock questions from ActionManager; without a manager, time is not up and
 * nothing counts down.
 */
#include "game/movement/RunnerClock.h"

#include "engine/core/Engine.h"
#include "game/roles/ActionManager.h"

namespace moonvale {

bool RunnerClock::TimeUp() { return ActionManager::manager && ActionManager::manager->timer <= kTimeUp; }
bool RunnerClock::CountingDown() { return ActionManager::manager && ActionManager::manager->countdown; }
bool RunnerClock::Paused() { return mv::Time::timeScale() == 0.f; }

}  // namespace moonvale
