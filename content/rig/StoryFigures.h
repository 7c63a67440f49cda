#pragma once
// The story's own figures on the shared rig: the wolf (grey fur, pointy ears,
// snout, tail), the witch (pointed hat, robe) and the plain-clothed villagers.
#include "engine/core/Prefab.h"

namespace mv {
class GameObject;
}

namespace moonvale {

class StoryFigures {
public:
    static constexpr int VillagerCount = 4;
    static void BuildWolf(mv::GameObject& root);
    static void BuildWitch(mv::GameObject& root);
    static void BuildVillager(mv::GameObject& root, int variant);  // variant wraps around
    static mv::PrefabRef WolfPrefab();
    static mv::PrefabRef WitchPrefab();
    static mv::PrefabRef VillagerPrefab(int variant);
};

}  // namespace moonvale
