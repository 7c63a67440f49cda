/*
 * Puts the registration of automation, scenes, script commands and dump sections behind one call,
 * and names the scene to open first.
 */
#include "content/Boot.h"

#include "content/AdsDump.h"
#include "content/GameDump.h"
#include "content/autoplay/AutoplayCommands.h"
#include "content/LevelCommands.h"
#include "content/ServicesDump.h"
#include "content/scenes/Scenes.h"
#include "engine/platform/PlatformAutomation.h"
#include "engine/ui/UiAutomation.h"

namespace moonvale {

void RegisterContent() {
    mv::UiAutomation::Register();
    mv::RegisterPlatformCommands();
    RegisterScenes();
    RegisterGameDump();
    RegisterAutoplayCommands();
    RegisterLevelCommands();
    RegisterServicesDump();
    RegisterAdsDump();
}

// Tied to the build indices of RegisterScenes: renumbering there can change what opens.
int FirstScene() { return 0; }

}  // namespace moonvale
