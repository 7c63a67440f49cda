#pragma once
// The role panel of the end-of-level screens: marks which role the level's
// mini-game was (the "done" portrait) among the plain ones.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progress/Role.h"

namespace moonvale {

class EndGame : public mv::Component {
public:
    std::vector<mv::Ref<mv::GameObject>> CharacterRole;  // plain portraits, by role value
    std::vector<mv::Ref<mv::GameObject>> CharacterDone;  // done portraits, by role value

    void Update() override;
    // A role outside the lists leaves the panel as it is.
    void SelectRole(Role role);
    // The level whose role to show: the one just won (the current level has moved on), else the current one.
    static int LevelShown();
};

}  // namespace moonvale
