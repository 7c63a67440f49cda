#pragma once
// What both movement styles do to the player's own figure: walk while it moves.
namespace mv {
class GameObject;
}

namespace moonvale {

class PlayerFigure {
public:
    static void SetWalking(mv::GameObject& player, bool walking);
};

}  // namespace moonvale
