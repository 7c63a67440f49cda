#pragma once
// Two role games as measurement scenes, each under the role-action HUD and
// built without the game controller, so they run in the bench beside "empty"
// and "reference":
//   "runner"  the Hunter's chase in full flight: both runners on the forest
//             road, the track dressed, and a crate bursting beside the road
//             every half second (six planks flying for a second each);
//   "cards28" the Lycan's 28-card layout on its table, a few cards face up and
//             the face-up ones changing every half second.
// Both are driven by the frame's time step and the run's seed only.
#include <string>

namespace moonvale {

bool IsRoleBenchScene(const std::string& name);
// Builds the named scene into the active scene; false for another name.
bool BuildRoleBenchScene(const std::string& name);

}  // namespace moonvale
