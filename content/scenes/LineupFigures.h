#pragma once
// The figures of a level scene, on the shared rig: the suspect template (with
// its markers, ring and bubbles), the hint giver, the player's own figure and
// the bystanders who point at the selected suspect.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"

namespace mv {
class GameObject;
}

namespace moonvale {

class Suspect;

class LineupFigures {
public:
    // Every hat, hair, glasses and skin picture, "Skin0" (worn by no outfit) last.
    static std::vector<std::string> SuspectSprites();
    // billboards: the bubbles turn to the camera themselves (side-step maps,
    // where the line-up does not turn them).
    static mv::PrefabRef SuspectPrefab(bool billboards);
    static Suspect* HintGiver(glm::vec3 at);
    static mv::GameObject* Player(glm::vec3 at);
    static mv::GameObject* Bystander(const std::string& name, glm::vec3 at, int variant);
};

}  // namespace moonvale
