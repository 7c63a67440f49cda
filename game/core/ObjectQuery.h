#pragma once
// Finds live components of a type in every loaded scene (the keep-alive one too),
// in scene and object order.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace moonvale {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (auto& scene : mv::Engine::Get().scenes())
        for (auto& go : scene->objects()) {
            if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (T* t : go->template GetComponents<T>()) out.push_back(t);
        }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace moonvale
