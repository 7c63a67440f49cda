#pragma once
// The sound manager as the start scene holds it, and as the "SoundManager" resource.
#include "engine/core/Prefab.h"

namespace mv {
class GameObject;
}

namespace moonvale {

// Adds the manager, its sound data and its five sources (children) to go.
void BuildSoundManager(mv::GameObject& go);
mv::PrefabRef SoundManagerPrefab();

}  // namespace moonvale
