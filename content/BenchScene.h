#pragma once
// The renderer's measurement scenes: "reference" (30 walking blocky figures on
// a lit 60 x 60 m ground under a gradient sky, a camera pitched 44 degrees
// down, 40 UI toolkit elements, see BenchSceneUi.h) and "empty" (a cleared frame only).
#include <string>

namespace moonvale {
// Builds the named scene into the active scene; false for an unknown name.
bool BuildBenchScene(const std::string& name);
// Whether BuildBenchScene knows the name.
bool IsBenchScene(const std::string& name);
}  // namespace moonvale
