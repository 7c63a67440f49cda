/*
 * Runs the game frame by frame and decides when components start, run and die. Tick calls the
 * modules and the component hooks in a fixed order. An attached component goes through
 * ActivateComponent into the start queue and, after Start, into the lists that RunList walks;
 * DeactivateComponent takes it out again. Destroy without a delay only marks and queues, and the
 * queue is emptied at the end of the frame. Since hooks can disable or destroy things while the
 * engine is calling them, queues hold Refs and state is checked again after a hook returns.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace mv {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    if (g_engine) Debug::LogError("Engine: a second engine instance was created");
    g_engine = this;
    Input::Reset();
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Objects first (their OnDestroy may still use modules), then modules.
    for (auto& s : scenes_) DestroySceneObjects(s.get());
    scenes_.clear();
    modules_.clear();
    moduleOrder_.clear();
    MainThread::Drain(false);
    // A second engine may have taken over the global, so it is cleared only while it still points
    // here.
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

void Engine::SortModules() {
    // Stable, so modules with equal order() keep their relative order.
    std::stable_sort(moduleOrder_.begin(), moduleOrder_.end(),
                     [](EngineModule* a, EngineModule* b) { return a->order() < b->order(); });
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Tick(kHeadlessStep);
}

void Engine::Tick(float unscaledDt) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    // With a time scale of 0, game time and delayed destroys stand still while Update still runs.
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;

    Input::BeginFrame();
    MainThread::Drain(true);
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnFrameStart();
    SceneManager::ProcessOperations();

    RunStarts();
    fixedAccumulator_ += deltaTime_;
    // Cap the catch-up so a long stall does not spiral.
    int steps = 0;
    // The small tolerance keeps float rounding from putting off a step that is due. With a fixed
    // step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over.
    while (fixedAccumulator_ + 1e-6f >= fixedDeltaTime_ && steps < 8) {
        fixedAccumulator_ -= fixedDeltaTime_;
        inFixedStep_ = true;
        RunList(kFixed);
        for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnFixedStep(fixedDeltaTime_);
        inFixedStep_ = false;
        ++steps;
    }
    // Drops the backlog: a delta of 1 s at a step of 0.02 needs 50 steps, so 8 run and the other
    // 0.84 s is discarded.
    if (steps == 8) fixedAccumulator_ = 0;

    // Runs again so that components added during the fixed steps get Start before their first
    // Update.
    RunStarts();
    RunList(kUpdate);
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnPostUpdate();
    RunList(kLate);
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnLateFrame();

    // The index moves on only when nothing was erased, because erase shifts the next entry into
    // this slot.
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (!delayedDestroys_[i].obj) { delayedDestroys_.erase(delayedDestroys_.begin() + i); continue; }
        if (time_ >= delayedDestroys_[i].due) {
            Destroy(delayedDestroys_[i].obj.get());
            delayedDestroys_.erase(delayedDestroys_.begin() + i);
            continue;
        }
        ++i;
    }
    // Comes before the destroy queue, so objects queued this frame still exist while rendering.
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnRender();
    ProcessDestroyQueue();
}

void Engine::RunStarts() {
    // Starting may queue more starts (components added in Start): loop until empty.
    while (!startQueue_.empty()) {
        // Taken out first, because Start may push to startQueue_ and that would invalidate this
        // loop.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped here because it is disabled can be
            // queued again when it is next activated.
            c->startQueued_ = false;
            if (c->started_ || c->destroyRequested_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
            // If Start disabled the component, it stays out of the lists; started_ is now set, so
            // the next activation registers it directly.
            if (c->Alive() && c->isActiveAndEnabled()) Register(c);
        }
    }
}

void Engine::RunList(ListKind kind) {
    auto& list = lists_[kind];
    const size_t n = list.size();  // components registered meanwhile wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Unregister nulls a slot instead of erasing it, so a hook can disable any component
        // without shifting the entries still to be visited.
        if (!c) continue;
        switch (kind) {
            case kUpdate: c->Update(); break;
            case kLate: c->LateUpdate(); break;
            case kFixed: c->FixedUpdate(); break;
            default: break;
        }
    }
    if (listDirty_[kind]) {
        auto& idx = listIndex_[kind];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        // Indexes must follow the sweep: [A, null, C] becomes [A, C] and C moves from 2 to 1,
        // otherwise a later Unregister would clear the wrong slot.
        for (size_t i = 0; i < list.size(); ++i) idx[list[i]] = static_cast<int>(i);
        listDirty_[kind] = false;
    }
}

void Engine::Register(Component* c) {
    const bool wants[kListCount] = {c->hooks_.update, c->hooks_.lateUpdate, c->hooks_.fixedUpdate};
    for (int k = 0; k < kListCount; ++k) {
        // The index check keeps a component from being listed, and so called, twice in a frame.
        if (!wants[k] || listIndex_[k].count(c)) continue;
        listIndex_[k][c] = static_cast<int>(lists_[k].size());
        lists_[k].push_back(c);
    }
}

void Engine::Unregister(Component* c) {
    for (int k = 0; k < kListCount; ++k) {
        auto it = listIndex_[k].find(c);
        if (it == listIndex_[k].end()) continue;
        lists_[k][it->second] = nullptr;
        listIndex_[k].erase(it);
        listDirty_[k] = true;
    }
}

// Calls nest; components attached in between wait until the outermost EndConstruction.
void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
    if (constructionDepth_ == 0) return;
    if (--constructionDepth_ > 0) return;
    auto queue = std::move(constructionQueue_);
    constructionQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        // The whole batch is marked before any Awake runs, since ActivateComponent ignores
        // unattached components and an Awake may enable another one from the batch.
        c->attached_ = true;
    }
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (c && c->gameObject()->activeInHierarchy()) ActivateComponent(c);
    }
}

void Engine::OnComponentAttached(Component* c) {
    if (constructionDepth_ > 0) {
        c->attached_ = false;
        constructionQueue_.push_back(c);
        return;
    }
    c->attached_ = true;
    if (c->gameObject()->activeInHierarchy()) ActivateComponent(c);
}

// Repeated calls are harmless: awoken_ limits Awake to one run, and enabledCalled_ holds back
// OnEnable until an OnDisable has come between. Awake does not depend on enabled_, so a disabled
// component still gets it.
void Engine::ActivateComponent(Component* c) {
    if (!c->attached_ || c->destroyRequested_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!c->Alive() || c->destroyRequested_ || !c->gameObject()->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        // OnEnable may have disabled or destroyed the component; going on would queue or register
        // one that is already off.
        if (!c->Alive() || !c->enabledCalled_) return;
        if (c->started_) Register(c);
        else if (!c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    }
}

void Engine::DeactivateComponent(Component* c, bool byObject) {
    if (!c->attached_) return;
    if (c->enabledCalled_) {
        // Cleared before OnDisable, so a nested call from that hook cannot deliver it twice.
        c->enabledCalled_ = false;
        Unregister(c);
        c->OnDisable();
    }
    if (byObject) c->StopAllCoroutines();
}

Scene* Engine::CreationScene() {
    // A scene under construction takes new objects ahead of the active one.
    if (buildingScene_) return buildingScene_;
    if (!activeScene_) {
        // Objects made before any scene is loaded live in an untitled scene.
        auto s = std::make_unique<Scene>(-2, "Untitled");
        s->SetLoaded(true);
        s->SetHandle(NextSceneHandle());
        activeScene_ = s.get();
        scenes_.push_back(std::move(s));
    }
    return activeScene_;
}

Scene* Engine::DontDestroyScene() {
    if (!dontDestroyScene_) {
        auto s = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
        s->SetLoaded(true);
        s->SetHandle(NextSceneHandle());
        dontDestroyScene_ = s.get();
        scenes_.push_back(std::move(s));
    }
    return dontDestroyScene_;
}

void Destroy(Object* obj, float delay) { Engine::Get().Destroy(obj, delay); }
void DestroyImmediate(Object* obj) { Engine::Get().DestroyImmediate(obj); }

void Engine::Destroy(Object* obj, float delay) {
    if (!obj || !obj->Alive()) return;
    if (delay > 0.f) {
        // Due in scaled game time: at time 10 a delay of 2 falls due on the first frame at or past
        // 12. Until then the object is not marked and works as usual.
        delayedDestroys_.push_back({obj, time_ + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyRequested_) return;
        // Marked at once, so a second Destroy in the same frame adds no second entry.
        go->destroyRequested_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->destroyRequested_) return;
        c->destroyRequested_ = true;
    }
    destroyQueue_.push_back(obj);
}

void Engine::DestroyImmediate(Object* obj) {
    if (!obj || !obj->Alive()) return;
    DestroyNow(obj);
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy may queue further objects; looping until empty removes those in the same frame.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (Object* o = ref.get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyObjectTree(go);
    else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    c->destroyRequested_ = true;
    DeactivateComponent(c, true);
    // A component that never had Awake gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
    c->ExpireHandles();
    for (auto* m : moduleOrder_) m->OnObjectDestroyed(c);
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it != comps.end()) {
        // Kept alive past the erase, so its destructor runs when components_ no longer lists it.
        std::unique_ptr<Component> keep = std::move(*it);
        comps.erase(it);
    }
}

// Collects the object and its descendants, parents before children, then finishes each phase for
// the whole tree before the next. OnDestroy can therefore still reach other objects in the tree,
// as handles expire and memory is released only after all those calls.
void Engine::DestroyObjectTree(GameObject* root) {
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        for (Transform* c : g->transform_.children()) stack.push_back(c->gameObject());
    }
    for (GameObject* g : tree) {
        g->destroyRequested_ = true;
        for (auto& c : g->components_) {
            c->destroyRequested_ = true;
            DeactivateComponent(c.get(), true);
        }
    }
    for (GameObject* g : tree)
        for (auto& c : g->components_)
            if (c->awoken_) c->OnDestroy();
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            c->ExpireHandles();
            for (auto* m : moduleOrder_) m->OnObjectDestroyed(c.get());
        }
        g->ExpireHandles();
        for (auto* m : moduleOrder_) m->OnObjectDestroyed(g);
    }
    // Unlinks the root from a parent that lives on, which would otherwise keep a pointer to a
    // freed child.
    root->transform_.DetachFromParent();
    // Children are owned by the scene list, not by their parent: release all.
    for (GameObject* g : tree) {
        Scene* s = g->scene_;
        if (!s) continue;
        auto owned = s->Release(g);
        owned.reset();
    }
}

void Engine::DestroySceneObjects(Scene* s) {
    // Held as Refs because an OnDestroy may take another root with it; that one then reads as null
    // and is skipped.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* g : s->GetRootGameObjects()) roots.push_back(g);
    for (auto& r : roots)
        if (r) DestroyObjectTree(r.get());
}

}  // namespace mv
