#pragma once
// The engine instance: owns scenes, objects, modules and time, and runs the frame:
// input -> posted work -> scene operations -> starts -> fixed steps (physics,
// triggers) -> Update -> routines -> tweens -> LateUpdate -> render -> destroys.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace mv {

class Component;
class GameObject;
class Scene;
struct SceneOperation;

// A service that takes part in the frame (physics, routines, tweens, renderer...).
// Modules are created on first use and live as long as the engine.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Lower runs first within a phase.
    virtual int order() const { return 0; }
    virtual void OnFrameStart() {}
    virtual void OnFixedStep(float /*fixedDt*/) {}
    virtual void OnPostUpdate() {}
    virtual void OnLateFrame() {}
    virtual void OnRender() {}
    virtual void OnObjectDestroyed(Object* /*obj*/) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Runs one frame with the given real elapsed time (headless: 1/60 s).
    void Tick(float unscaledDt);
    // Runs n frames of the fixed headless step.
    void RunFrames(int n);
    static constexpr float kHeadlessStep = 1.f / 60.f;

    template <class T>
    T& Module();
    template <class T>
    T* FindModule() const;

    // Time.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Times since start, in double: a float stops advancing after about six days.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float f) { fixedDeltaTime_ = f; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int f) { targetFrameRate_ = f; }
    bool inFixedStep() const { return inFixedStep_; }
    // True while the engine is being torn down (objects are destroyed, then modules).
    bool shuttingDown() const { return shuttingDown_; }

    // Objects and destruction.
    void Destroy(Object* obj, float delay = 0.f);
    void DestroyImmediate(Object* obj);
    // Batches construction (prefab instantiation, scene builds): Awake/OnEnable
    // of the new components run when the outermost batch ends.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Internal hooks used by GameObject/Component.
    void OnComponentAttached(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c, bool byObject);
    Scene* CreationScene();

    // Scenes (the SceneManager facade forwards here).
    std::vector<std::unique_ptr<Scene>>& scenes() { return scenes_; }
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene* DontDestroyScene();
    void SetBuildingScene(Scene* s) { buildingScene_ = s; }
    Scene* buildingScene() const { return buildingScene_; }
    std::vector<std::unique_ptr<SceneOperation>>& pendingSceneOps() { return sceneOps_; }
    void DestroySceneObjects(Scene* s);
    int NextSceneHandle() { return ++sceneHandles_; }

private:
    enum ListKind { kUpdate, kLate, kFixed, kListCount };
    void RunStarts();
    void RunList(ListKind kind);
    void Register(Component* c);
    void Unregister(Component* c);
    void ProcessDestroyQueue();
    void DestroyNow(Object* obj);
    void DestroyObjectTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void SortModules();

    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    float fixedDeltaTime_ = 0.02f, timeScale_ = 1.f, fixedAccumulator_ = 0;
    int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    int sceneHandles_ = 0;
    std::vector<std::unique_ptr<SceneOperation>> sceneOps_;

    std::vector<Component*> lists_[kListCount];
    bool listDirty_[kListCount] = {};
    std::unordered_map<Component*, int> listIndex_[kListCount];
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    struct Delayed { Ref<Object> obj; double due; };
    std::vector<Delayed> delayedDestroys_;
    int constructionDepth_ = 0;
    std::vector<Ref<Component>> constructionQueue_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    bool shuttingDown_ = false;
};

template <class T>
T& Engine::Module() {
    auto it = modules_.find(typeid(T));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    modules_.emplace(typeid(T), std::move(owned));
    moduleOrder_.push_back(&ref);
    SortModules();
    return ref;
}

template <class T>
T* Engine::FindModule() const {
    auto it = modules_.find(typeid(T));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
}

// Destroys an object or component at the end of the frame (or after delay seconds).
void Destroy(Object* obj, float delay = 0.f);
void DestroyImmediate(Object* obj);

// Static view of the engine's time, as the game reads it.
struct Time {
    static float deltaTime() { return Engine::Get().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
    static double time() { return Engine::Get().time(); }
    static double unscaledTime() { return Engine::Get().unscaledTime(); }
    static float fixedDeltaTime() { return Engine::Get().fixedDeltaTime(); }
    static float timeScale() { return Engine::Get().timeScale(); }
    static void SetTimeScale(float s) { Engine::Get().SetTimeScale(s); }
    static int64_t frameCount() { return Engine::Get().frameCount(); }
};

struct Application {
    static int targetFrameRate() { return Engine::Get().targetFrameRate(); }
    static void SetTargetFrameRate(int f) { Engine::Get().SetTargetFrameRate(f); }
};

}  // namespace mv
