#pragma once
// What each role shows and plays in the role-action scene: its task title, the
// intro camera, its own camera and set, and the sound that runs with it.
#include "engine/core/Object.h"
#include "game/progress/Role.h"
#include "game/audio/GameSound.h"

namespace mv {
class GameObject;
class VirtualCamera;
}  // namespace mv

namespace moonvale {

class ActionManager;

struct RoleInfo {
    Role role;
    const char* title;                                  // the task shown in the title
    mv::Ref<mv::VirtualCamera> ActionManager::*intro;   // the intro view switched on at set-up
    mv::Ref<mv::VirtualCamera> ActionManager::*camera;  // null: the role has no camera of its own
    mv::Ref<mv::GameObject> ActionManager::*set;        // the set the role switches on
    bool hidesSetAtEnd;                                 // the Hunter's set stays
    GameSound sound;                                    // started with the set, stopped at the end
};

class RoleTable {
public:
    // Null for a value outside Hunter..Lycan.
    static const RoleInfo* Find(Role role);
};

}  // namespace moonvale
