#pragma once
// Builders of the game's scenes, by build index.
namespace mv {
class Scene;
}

namespace moonvale {

void BuildStartScene(mv::Scene& scene);       // 0
void BuildMainScene(mv::Scene& scene);        // 1
void BuildRoleActionScene(mv::Scene& scene);  // 2
void BuildSideStepMap(mv::Scene& scene);      // 3
void BuildMoveAroundMap(mv::Scene& scene);    // 4
void RegisterScenes();
// Parts of the main scene.
void BuildConnectivityGuard();

}  // namespace moonvale
