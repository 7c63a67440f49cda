#pragma once
// The in-level panels, built for a scene to place, and two showcases: "panels"
// (both panels) and "rate" (the rating popup with four stars chosen).
namespace mv {
class Scene;
class Transform;
}  // namespace mv

namespace moonvale {

class GamePlayUI;
class ResultUI;

GamePlayUI* BuildGamePlayUI(mv::Transform* parent);
ResultUI* BuildResultUI(mv::Transform* parent);
void BuildPanelsShowcase(mv::Scene& scene);
void BuildRateShowcase(mv::Scene& scene);

}  // namespace moonvale
