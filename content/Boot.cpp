#include "content/Boot.h"

#include "content/GameDump.h"
#include "content/autoplay/AutoplayCommands.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiAutomation.h"

namespace moonvale {

void RegisterContent() {
    mv::UiAutomation::Register();
    RegisterScenes();
    RegisterGameDump();
    RegisterAutoplayCommands();
}

int FirstScene() { return 0; }

}  // namespace moonvale
