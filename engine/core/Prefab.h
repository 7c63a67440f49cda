#pragma once
// A prefab is a function that builds an object. Instantiating one builds a
// fresh object; an object built from a prefab can be copied by building it again.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mv {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};
using PrefabRef = std::shared_ptr<const Prefab>;

PrefabRef MakePrefab(const std::string& name, std::function<void(GameObject&)> build);

// Builds the prefab; the components' Awake/OnEnable run once the whole tree exists.
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// Copies an object by building its prefab again (logs an error for objects not built from one).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// A root of `owner`'s scene at that pose, not of the active scene: what a scene
// loaded beside the main one spawns while it plays goes when it is unloaded.
GameObject* InstantiateInSceneOf(const GameObject& owner, const PrefabRef& prefab, const glm::vec3& position,
                                 const glm::quat& rotation);

// Prefabs and other resources by path ("SoundManager", "Popup/PopupDialogCanvas").
class Resources {
public:
    static void Register(const std::string& path, PrefabRef prefab);
    static PrefabRef Load(const std::string& path);
    static void Clear();
};

}  // namespace mv
