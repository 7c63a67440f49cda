#pragma once
// The level maps as measurement scenes: "moveAround" (the village square with
// eight suspects, the hint giver and the bystanders) and "sideStep" (the lane
// with a row of eight suspects), each seen from its playing camera, every
// suspect showing both bubbles. Built without the game controller, so they run
// in the bench beside "empty" and "reference".
#include <string>

namespace moonvale {

bool IsLineupBenchScene(const std::string& name);
// Builds the named map into the active scene; false for another name.
bool BuildLineupBenchScene(const std::string& name);

}  // namespace moonvale
