/*
 * Instance() answers from a cached reference while the flag and the reference both hold; otherwise
 * it searches the scenes, removes surplus copies and falls back to the marker's resource. Awake
 * covers the other way in: a copy that wakes beside another marks itself with isDestroy, and the
 * search in Instance() skips it. Awake is final, so subclasses put their own setup in OnAwake.
 */
#pragma once
// One live component of type T, found in the loaded scenes or created from the
// resource named by T's marker on first access.
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "game/core/ObjectQuery.h"
#include "game/core/SingletonAttribute.h"

namespace moonvale {

std::string DemangledName(const std::type_info& type);

template <class T>
class Singleton : public mv::Component {
public:
    static T* Instance();
    static void SetInstance(T* value) {
        instance = value;
        Instantiated = value != nullptr;
    }
    static bool IsInstantiated() { return Instantiated && instance; }

    void Awake() final;
    // The flag is shared by all copies of T, so after this runs for one of them the next
    // Instance() call searches again.
    void OnDestroy() override { Instantiated = false; }
    virtual void OnAwake() {}
    virtual void Init() {}

    bool isDestroy = false;

protected:
    static inline mv::Ref<T> instance;
    static inline bool Instantiated = false;

private:
    static std::optional<SingletonAttribute> Attribute() {
        // The constexpr test drops the Marker() call for a T that has none, which would not
        // compile otherwise.
        if constexpr (HasSingletonAttribute<T>) return T::Marker();
        else return std::nullopt;
    }
    static T* CreateFromResource(const SingletonAttribute& marker);
};

template <class T>
T* Singleton<T>::Instance() {
    if (Instantiated && instance) return instance.get();
    auto marker = Attribute();
    // Inactive objects count too, so a disabled instance is reused rather than doubled from the
    // resource.
    auto found = FindObjectsOfType<T>(true);
    // A copy already marked for removal may still turn up in the search and must not be chosen.
    std::erase_if(found, [](T* t) { return t->isDestroy; });
    T* result = nullptr;
    if (!found.empty()) {
        result = found.front();
        for (size_t i = 1; i < found.size(); ++i) mv::DestroyImmediate(found[i]->gameObject());
        if (marker && marker->IsDontDestroy) mv::SceneManager::DontDestroyOnLoad(result->gameObject());
    } else {
        // Without a resource name nothing can be created, so callers must be ready for null.
        if (!marker || marker->Name.empty()) return nullptr;
        result = CreateFromResource(*marker);
        if (!result) return nullptr;
    }
    SetInstance(result);
    return result;
}

template <class T>
T* Singleton<T>::CreateFromResource(const SingletonAttribute& marker) {
    mv::PrefabRef prefab = mv::Resources::Load(marker.Name);
    if (!prefab) return nullptr;
    mv::GameObject* copy = mv::Instantiate(prefab);
    T* t = copy->GetComponent<T>();
    if (!t) return nullptr;
    copy->SetName(DemangledName(typeid(T)));
    return t;
}

template <class T>
void Singleton<T>::Awake() {
    isDestroy = false;
    // A surplus copy (for example in a newly loaded scene) removes itself.
    auto all = FindObjectsOfType<T>(true);
    // The waking copy is itself among the matches, so one is the normal case and two mean another
    // exists.
    if (all.size() > 1) {
        isDestroy = true;
        mv::Destroy(gameObject());
    }
    // Runs for a surplus copy as well; an override can tell by isDestroy.
    OnAwake();
}

}  // namespace moonvale
