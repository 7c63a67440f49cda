#include "content/Boot.h"

#include "content/GameDump.h"
#include "content/scenes/Scenes.h"

namespace moonvale {

void RegisterContent() {
    RegisterScenes();
    RegisterGameDump();
}

int FirstScene() { return 0; }

}  // namespace moonvale
