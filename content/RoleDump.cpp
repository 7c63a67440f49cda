/*
 * Publishes the role action's live numbers and the results kept on the game manager as two dump
 * sections. Each lambda looks up its singleton when it is called, so registration can come before
 * either object exists, and the section is null while there is none.
 */
#include "content/RoleDump.h"

#include "engine/automation/AutomationDriver.h"
#include "game/core/GameManager.h"
#include "game/progress/Role.h"
#include "game/roles/ActionManager.h"

namespace moonvale {

void RegisterRoleDump() {
    using mv::AutomationDriver;
    AutomationDriver::RegisterDumpSection("action", []() -> nlohmann::json {
        ActionManager* am = ActionManager::manager;
        if (!am) return nullptr;
        return {{"role", RoleName(am->role())},
                {"timer", am->timer},
                {"health", am->health},
                {"countdown", am->countdown},
                {"count", am->count}};
    });
    AutomationDriver::RegisterDumpSection("roleOutcome", []() -> nlohmann::json {
        GameManager* gm = GameManager::Instance;
        if (!gm) return nullptr;
        // An empty ItemHint is written as null instead of an empty string.
        return {{"ResultAction", gm->ResultAction},
                {"TimePlayAction", gm->TimePlayAction},
                {"WitchAction", gm->WitchAction},
                {"ItemHint", gm->ItemHint.empty() ? nlohmann::json() : nlohmann::json(gm->ItemHint)}};
    });
}

}  // namespace moonvale
