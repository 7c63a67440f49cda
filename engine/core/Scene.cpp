/*
 * Owns a scene's objects in one flat list and keeps the roots in a second, ordered list of plain
 * pointers. Objects enter by Adopt or AdoptChild and leave by Release, which hands ownership back;
 * descendants are not followed, so the caller moves each one itself.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace mv {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return rootOrder_; }
int Scene::rootCount() const { return static_cast<int>(rootOrder_.size()); }

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
    obj->scene_ = this;
    if (!obj->transform().parent()) rootOrder_.push_back(obj.get());
    objects_.push_back(std::move(obj));
}

void Scene::AdoptChild(std::unique_ptr<GameObject> obj) {
    obj->scene_ = this;
    objects_.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    rootOrder_.erase(std::remove(rootOrder_.begin(), rootOrder_.end(), obj), rootOrder_.end());
    auto it = std::find_if(objects_.begin(), objects_.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == objects_.end()) return nullptr;
    // Moved out first, so if obj is the last element the swap only moves a null pointer onto
    // itself.
    std::unique_ptr<GameObject> out = std::move(*it);
    // Order of the flat list carries no meaning: swap-remove keeps it O(1).
    *it = std::move(objects_.back());
    objects_.pop_back();
    out->scene_ = nullptr;
    return out;
}

}  // namespace mv
