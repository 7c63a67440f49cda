#include "content/Boot.h"

#include "content/GameDump.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiAutomation.h"
#include "game/standin/StandInButton.h"

namespace moonvale {

void RegisterContent() {
    mv::UiAutomation::Register();
    // After the UI toolkit's commands: the placeholder scenes' controls are stand-in
    // buttons until the screens are built with the toolkit.
    RegisterStandInTap();
    RegisterScenes();
    RegisterGameDump();
}

int FirstScene() { return 0; }

}  // namespace moonvale
