#pragma once
// Showcase scenes for looking at the engine and the art on their own
// (`moonvale --showcase demo|figures`). They are registered only when asked
// for, under a build index past the game's own scenes.
#include <string>

namespace moonvale {

constexpr int kShowcaseSceneIndex = 100;

// Registers the named showcase; false (nothing registered) for an unknown name.
bool RegisterShowcase(const std::string& name);
const char* ShowcaseNames();

}  // namespace moonvale
