/*
 * Finds the PrefabStorage on demand, keeping the first one found and destroying any others.
 */
#include "game/core/PrefabStorage.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/ObjectQuery.h"

namespace moonvale {

PrefabStorage* PrefabStorage::Instance() {
    // Awake sets this too, so the search runs only while the reference is empty.
    if (instance) return instance.get();
    auto all = FindObjectsOfType<PrefabStorage>(true);
    for (size_t i = 1; i < all.size(); ++i) {
        mv::Debug::LogWarning("There shouldn't be more than one PrefabStorage!");
        mv::Destroy(all[i]);
    }
    instance = all.empty() ? nullptr : all.front();
    return instance.get();
}

}  // namespace moonvale
