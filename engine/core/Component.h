#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks a component
// overrides; hooks it does not override cost nothing per frame.
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace mv {

class GameObject;
class Transform;
class Collider;
struct ControllerHit;
class Routine;
class RoutineHandle;

// Which per-frame hooks a component type declares (found at compile time).
struct ComponentHooks {
    bool update = false, lateUpdate = false, fixedUpdate = false;
    template <class T>
    static ComponentHooks Of();
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyRequested_; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks (sent to every component of the objects involved).
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerHit& /*hit*/) {}

    // Timed routines owned by this component; they end when its object is
    // deactivated or it is destroyed (disabling only the component leaves them running).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    ComponentHooks hooks_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyRequested_ = false;
    bool startQueued_ = false;
    bool attached_ = false;  // false while its construction batch is open
};

template <class T>
ComponentHooks ComponentHooks::Of() {
    // &T::Update names Component::Update unless T (or a base between) declares it.
    ComponentHooks h;
    h.update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    h.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    h.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    return h;
}

}  // namespace mv

// GameObject.h defines Component::GetComponent.
#include "engine/core/GameObject.h"
