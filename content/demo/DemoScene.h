#pragma once
// A small scene that shows the engine working end to end until the game's own
// scenes arrive: a lit ground, blocky figures, and a panel whose button counts taps.
namespace mv {
class Scene;
}

namespace moonvale {

constexpr int kDemoSceneIndex = 1;
void BuildDemoScene(mv::Scene& scene);

}  // namespace moonvale
