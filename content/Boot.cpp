#include "content/Boot.h"

#include "content/GameDump.h"
#include "content/LevelJump.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiAutomation.h"

namespace moonvale {

void RegisterContent() {
    mv::UiAutomation::Register();
    RegisterScenes();
    RegisterGameDump();
    LevelJump::Register();
}

int FirstScene() { return 0; }

}  // namespace moonvale
