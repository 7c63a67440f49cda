#pragma once
// The role panel of the end-of-level screens: six role icons, the one the
// level's mini-game played marked in colour with a gold ring and a tick.
#include <glm/glm.hpp>

namespace mv {
class Transform;
}

namespace moonvale {

class EndGame;

EndGame* BuildRolePanel(mv::Transform* screen, glm::vec2 centre);

}  // namespace moonvale
