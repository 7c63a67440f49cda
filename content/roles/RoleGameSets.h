#pragma once
// The sets of the role games built here, each filling in its part of the
// role-action controller: the orchard (Bodyguard) with the Guardian's lawn,
// the forest road (Hunter), the Seer's searches, the Lycan's card table and
// the roulette of the intro.
namespace mv {
class GameObject;
}

namespace moonvale {
class ActionManager;
}

namespace moonvale::rolegames {

void BuildBodyguardSet(ActionManager& am);
// The orchard's lawn, tree and fence (the scenery both fruit games share).
mv::GameObject* BuildOrchardScenery();
// Inactive: nothing in the game starts it (the showcase "guardian" does).
mv::GameObject* BuildGuardianSet(ActionManager& am);
void BuildHunterSet(ActionManager& am);
void BuildSeerSet(ActionManager& am);
void BuildLycanSet(ActionManager& am);
void BuildRoulette(ActionManager& am);

}  // namespace moonvale::rolegames
