#include "content/Boot.h"

#include "content/GameDump.h"
#include "content/LevelCommands.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiAutomation.h"

namespace moonvale {

void RegisterContent() {
    mv::UiAutomation::Register();
    RegisterScenes();
    RegisterGameDump();
    RegisterLevelCommands();
}

int FirstScene() { return 0; }

}  // namespace moonvale
