#pragma once
// Driver commands the screens need: "ads fill [rewarded] F" sets how often a
// rewarded video is available (0: never, so its buttons say "No Video!").

namespace moonvale {

void RegisterScreensCommands();

}  // namespace moonvale
