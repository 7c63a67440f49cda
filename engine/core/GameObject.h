#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace mv {

class Scene;
struct Prefab;

class GameObject : public Object {
public:
    // Creates an object in the scene that receives new objects (the active one,
    // or the scene being built).
    static GameObject* Create(const std::string& name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(const std::string& n);
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyRequested_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // By name or path ("Canvas/Panel/Button"), among active objects of loaded scenes.
    static GameObject* Find(const std::string& nameOrPath);
    // Once on, every name an object of a loaded scene has had is kept (those already there
    // too), so the automation driver can tell a name no object ever had from one that is
    // gone. Off by default: nothing is kept.
    static void RememberNames();
    static bool NameWasGiven(const std::string& name);
    // The prefab this object was built from, if any.
    const std::shared_ptr<const Prefab>& prefab() const { return prefab_; }

    // Internal: used by the engine and transforms.
    int RootIndex() const;
    void SetRootIndex(int index);
    void BeforeReparent(GameObject* newParent);
    void AfterReparent();

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    // Sets prefab_, which is what lets Instantiate copy the object later.
    friend GameObject* InstantiateInternal(const std::shared_ptr<const Prefab>&, Transform*);

    explicit GameObject(const std::string& name);
    // Defined in the .cpp, so the AddComponent template can notify the engine without this header
    // including Engine.h.
    void AttachComponent(Component* c);
    void UpdateActiveInHierarchy(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached answer to whether this object and every ancestor are active. It starts true because a
    // new object has no parent; SetActive and reparenting recompute it.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    // Held by pointer, so a T* from AddComponent stays valid when the vector grows. Declared after
    // transform_, so components still left at destruction go before it.
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Prefab> prefab_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    // T's constructor runs before gameObject_ is set, so a component must not reach for its object
    // there.
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // Taken here while the concrete T is known; from AttachComponent on, the engine sees only a
    // Component*.
    raw->hooks_ = ComponentHooks::Of<T>();
    raw->gameObject_ = this;
    components_.push_back(std::move(owned));
    AttachComponent(raw);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    // The dynamic_cast lets T be a base class or an interface; the first match in the list wins.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // Depth first, this object before its children: a match deep under the first child beats one
    // directly on the second.
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
        if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children())
        for (T* t : c->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, not at its parent, and ignores the active state.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // Defined here because it needs the full GameObject type.
    return gameObject_->GetComponent<T>();
}

}  // namespace mv
