#pragma once
// The line-up's HUD over the level scene: the countdown pill, the hint and
// accuse buttons, the clue panel and the time-up panel. Wires them into the
// line-up controller's fields.
namespace moonvale {

class LobbyManager;

class LineupHud {
public:
    static void Build(LobbyManager& lobby);
};

}  // namespace moonvale
