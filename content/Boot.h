#pragma once
// Registers the game's scenes (by build index) and resources, before the first frame.
namespace moonvale {
void RegisterContent();
// The build index opened at launch.
int FirstScene();
}  // namespace moonvale
