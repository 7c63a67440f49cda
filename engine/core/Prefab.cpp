/*
 * Builds objects by running a prefab's function inside a construction batch, and stores prefabs by
 * path. The Instantiate overloads lead to InstantiateInternal, which records the prefab on the new
 * object so that it can be built again. Each BeginConstruction needs its EndConstruction, also
 * when no object results.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace mv {

PrefabRef MakePrefab(const std::string& name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{name, std::move(build)});
}

GameObject* InstantiateInternal(const PrefabRef& prefab, Transform* parent) {
    if (!prefab) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Engine& e = Engine::Get();
    e.BeginConstruction();
    GameObject* go = GameObject::Create(prefab->name);
    go->prefab_ = prefab;
    if (parent) go->transform().SetParent(parent, false);
    // An empty build is allowed and gives a bare object; calling an empty std::function would
    // throw.
    if (prefab->build) prefab->build(*go);
    e.EndConstruction();
    return go;
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) { return InstantiateInternal(prefab, parent); }

GameObject* Instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    Engine& e = Engine::Get();
    e.BeginConstruction();  // pose set before Awake sees the object
    // Its own batch nests in this one: the depth goes 1, 2, 1 and reaches 0 only at the
    // EndConstruction below, unless a caller has a batch open.
    GameObject* go = InstantiateInternal(prefab, parent);
    if (go) {
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
    }
    e.EndConstruction();
    return go;
}

GameObject* InstantiateInSceneOf(const GameObject& owner, const PrefabRef& prefab, const glm::vec3& position,
                                 const glm::quat& rotation) {
    GameObject* go = Instantiate(prefab, position, rotation);
    if (go) SceneManager::MoveGameObjectToScene(go, owner.scene());
    return go;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->prefab()) {
        Debug::LogError("Instantiate: the object was not built from a prefab and cannot be copied");
        return nullptr;
    }
    // Changes made to the original since it was built are not carried over.
    return InstantiateInternal(original->prefab(), parent);
}

namespace {
std::map<std::string, PrefabRef>& Store() {
    // Created on first use, so registering works even during static initialization.
    static std::map<std::string, PrefabRef> s;
    return s;
}
}  // namespace

void Resources::Register(const std::string& path, PrefabRef prefab) { Store()[path] = std::move(prefab); }
PrefabRef Resources::Load(const std::string& path) {
    auto it = Store().find(path);
    // An unknown path gives null, which Instantiate reports as an error.
    return it == Store().end() ? nullptr : it->second;
}
void Resources::Clear() { Store().clear(); }

}  // namespace mv
