#pragma once
// Places a move-around level's line-up: the template suspect and its copies on
// distinct random spawn points, the hint giver appended last.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace moonvale {

class Level;
class Suspect;
class ThinkOfSuspect;

class SpawnSuspect : public mv::Component {
public:
    mv::Ref<Suspect> suspect;  // the template, also the first of the line-up
    int numberOfSuspect = 0;
    std::vector<mv::Ref<Suspect>> suspectsList;
    std::vector<glm::vec3> PointSpawn;
    const ThinkOfSuspect* thinkOfSuspect = nullptr;  // the game's texts when unset
    mv::Ref<Suspect> ModelHint;
    glm::vec3 pos{0.f};
    int enemies = 0;
    std::vector<glm::vec3> ListPoint;

    const std::vector<mv::Ref<Suspect>>& ListSp() const { return suspectsList; }
    // The record's points (or the scene's when it has none) and its suspect count.
    void FillFrom(const Level& level);
    void SpawnSuspect1();

private:
    bool TakePoint();
    const ThinkOfSuspect& Texts() const;
};

}  // namespace moonvale
