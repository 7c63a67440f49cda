// The role-action scene (build index 2): the night village, the role sets, the
// cameras and the HUD, wired into the scene's controller.
#include "content/roles/RoleGameSets.h"
#include "content/scenes/RoleActionParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "game/roles/ActionManager.h"

namespace moonvale {

void BuildRoleActionScene(mv::Scene&) {
    auto* am = mv::GameObject::Create("ActionManager")->AddComponent<ActionManager>();
    am->itemRole.ItemList = {"Hunter", "Wolf", "Bodyguard", "Witch", "Seer", "Lycan"};
    roleaction::BuildVillage(*am);
    roleaction::BuildCameras(*am);
    roleaction::BuildPictures(*am);
    roleaction::BuildWolfSet(*am);
    roleaction::BuildWitchSet(*am);
    rolegames::BuildRoulette(*am);
    rolegames::BuildBodyguardSet(*am);
    rolegames::BuildGuardianSet(*am);
    rolegames::BuildHunterSet(*am);
    rolegames::BuildSeerSet(*am);
    rolegames::BuildLycanSet(*am);
    roleaction::BuildHud(*am);
}

}  // namespace moonvale
