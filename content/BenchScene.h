#pragma once
// The renderer's measurement scenes: "reference" (30 blocky figures wandering
// on a lit 60 x 60 m ground under a gradient sky, seen by a camera pitched 44
// degrees down, with 40 UI toolkit elements, see BenchSceneUi.h) and "empty"
// (a cleared frame only).
//
// The reference figures walk from target to target inside a stretch of ground
// that stays in the camera's view at any portrait screen of 9:16 or wider, so
// that every frame of a run draws all of them; each turns to face the way it
// walks and swings its limbs with the rig's walk clip, and each has a material
// of its own. Everything that moves is driven by the frame's time step and a
// fixed seed: every run is the same.
#include <string>

namespace mv {
class Camera;
}

namespace moonvale {

inline constexpr int kBenchFigureCount = 30;

bool IsBenchScene(const std::string& name);
// Builds the named scene into the active scene; false for an unknown name.
bool BuildBenchScene(const std::string& name);

// Mesh renderers of the loaded scenes that the camera's view may touch
// (drawn) or surely misses (culled), by the renderer's own frustum test; the
// models the UI shows are not the camera's and are left out, as the renderer does.
struct MeshesInView {
    int drawn = 0;
    int culled = 0;
};
MeshesInView CountMeshesInView(const mv::Camera& camera);

}  // namespace moonvale
