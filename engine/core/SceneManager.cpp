/*
 * Turns requests to load or unload scenes into queued operations and carries them out on a later
 * frame. LoadSceneAsync and UnloadSceneAsync append to the engine's pending list;
 * ProcessOperations takes the entries from earlier frames, builds or unloads each scene, tells the
 * listeners and then completes the AsyncOperation handed to the requester. Builders and listeners
 * sit in function-local statics, while the scene list and the active scene belong to the engine.
 * Build index -1 marks the keep-alive scene, which a Single load leaves in place.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/ProcessMemory.h"

namespace mv {
namespace {
struct Entry {
    std::string name;
    SceneBuilder builder;
};
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> r;
    return r;
}
// Both lists draw ids from one counter, so RemoveListener can search both with a bare id and hit
// at most one entry.
struct Listeners {
    int next = 0;
    std::vector<std::pair<int, std::function<void(Scene*, LoadSceneMode)>>> loaded;
    std::vector<std::pair<int, std::function<void(int)>>> unloaded;
};
Listeners& L() {
    static Listeners l;
    return l;
}
bool UserScene(const Scene* s) { return s->buildIndex() >= 0; }
bool IsKeepAlive(const Scene* s) { return s->buildIndex() == -1; }  // see Engine::DontDestroyScene
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> cb) {
    if (done_) cb(*this);
    else callbacks_.push_back(std::move(cb));
}

void AsyncOperation::Complete() {
    done_ = true;
    progress_ = 1.f;
    // Moved to a local so the loop isn't disturbed if a callback calls OnCompleted again; done_ is
    // already set, so such a call runs at once.
    auto cbs = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : cbs) cb(*this);
}

void SceneManager::RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder) {
    Registry()[buildIndex] = {name, std::move(builder)};
}
void SceneManager::ClearRegistry() { Registry().clear(); }

int SceneManager::sceneCountInBuildSettings() {
    // Highest index plus one, gaps included: scenes 0 and 3 give 4.
    return Registry().empty() ? 0 : Registry().rbegin()->first + 1;
}

std::string SceneManager::NameOf(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? "" : it->second.name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Registry().count(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        op->Complete();
        return op;
    }
    op->progress_ = 0.9f;  // "loaded, waiting for activation" until the next frame builds it
    auto& e = Engine::Get();
    e.pendingSceneOps().push_back(std::make_unique<SceneOperation>(
        SceneOperation{SceneOperation::Load, buildIndex, mode, e.frameCount(), op}));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    auto& e = Engine::Get();
    e.pendingSceneOps().push_back(std::make_unique<SceneOperation>(
        SceneOperation{SceneOperation::Unload, buildIndex, LoadSceneMode::Additive, e.frameCount(), op}));
    return op;
}

namespace {
void UnloadScene(Scene* s) {
    auto& e = Engine::Get();
    // Read now because erasing the scene frees it, and the listeners need the index afterwards.
    int index = s->buildIndex();
    e.DestroySceneObjects(s);
    auto& scenes = e.scenes();
    auto it = std::find_if(scenes.begin(), scenes.end(), [s](auto& p) { return p.get() == s; });
    bool wasActive = e.activeScene() == s;
    if (it != scenes.end()) scenes.erase(it);
    if (wasActive) {
        // The first remaining user scene in the list takes over; with none left the active scene
        // stays null.
        e.SetActiveScene(nullptr);
        for (auto& o : scenes)
            if (UserScene(o.get())) { e.SetActiveScene(o.get()); break; }
    }
    // A copy, so callbacks may add or remove listeners; one removed during the round is still
    // called.
    auto listeners = L().unloaded;
    for (auto& [id, cb] : listeners) cb(index);
    ProcessMemory::ReturnFreeHeap();
}

void BuildScene(int buildIndex, LoadSceneMode mode) {
    auto& e = Engine::Get();
    if (mode == LoadSceneMode::Single) {
        // Not DontDestroyScene(): it would create the keep-alive scene while we iterate.
        std::vector<Scene*> old;
        for (auto& s : e.scenes())
            if (!IsKeepAlive(s.get())) old.push_back(s.get());
        for (Scene* s : old) UnloadScene(s);
    }
    auto owned = std::make_unique<Scene>(buildIndex, Registry()[buildIndex].name);
    Scene* scene = owned.get();
    scene->SetHandle(e.NextSceneHandle());
    e.scenes().push_back(std::move(owned));
    // With a user scene already active, an additive load leaves it active.
    if (mode == LoadSceneMode::Single || !e.activeScene() || !UserScene(e.activeScene())) e.SetActiveScene(scene);
    // Copy the builder: a builder may register scenes.
    SceneBuilder builder = Registry()[buildIndex].builder;
    Scene* previousBuilding = e.buildingScene();
    e.SetBuildingScene(scene);
    e.BeginConstruction();
    if (builder) builder(*scene);
    e.SetBuildingScene(previousBuilding);
    // Until here GetSceneByBuildIndex and SceneManager::SetActiveScene pass over the scene;
    // EndConstruction and the listeners already find it loaded.
    scene->SetLoaded(true);
    e.EndConstruction();
    auto listeners = L().loaded;
    for (auto& [id, cb] : listeners) cb(scene, mode);
}
}  // namespace

void SceneManager::ProcessOperations() {
    auto& e = Engine::Get();
    auto& ops = e.pendingSceneOps();
    // Only operations asked for before this frame; those made now wait a frame.
    std::vector<std::unique_ptr<SceneOperation>> ready;
    // Moved out of the queue before running, so builders and callbacks can append requests without
    // disturbing this pass. A request from frame 7 runs at frame 8 at the earliest.
    for (auto it = ops.begin(); it != ops.end();) {
        if ((*it)->requestedFrame < e.frameCount()) {
            ready.push_back(std::move(*it));
            it = ops.erase(it);
        } else ++it;
    }
    for (auto& op : ready) {
        if (op->kind == SceneOperation::Load) {
            BuildScene(op->buildIndex, op->mode);
        } else {
            Scene* s = GetSceneByBuildIndex(op->buildIndex);
            if (!s) Debug::LogError("Scene to unload is invalid: build index " + std::to_string(op->buildIndex));
            else UnloadScene(s);
        }
        // Completed even when the unload found no scene, so callers waiting on it aren't left
        // hanging.
        op->op->Complete();
    }
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    Engine::Get().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : Engine::Get().scenes())
        if (s->buildIndex() == buildIndex && s->isLoaded()) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : Engine::Get().scenes())
        if (s->buildIndex() != -1) ++n;
    return n;
}

// The position counts only scenes other than the keep-alive one: with build indices -1, 2, 5 and i
// = 1, the first is skipped without lowering i, 2 lowers it to 0 and 5 is returned. Out of range
// gives null.
Scene* SceneManager::GetSceneAt(int i) {
    for (auto& s : Engine::Get().scenes())
        if (s->buildIndex() != -1 && i-- == 0) return s.get();
    return nullptr;
}

std::vector<int> SceneManager::LoadedBuildIndices() {
    std::vector<int> out;
    for (auto& s : Engine::Get().scenes())
        if (UserScene(s.get()) && s->isLoaded()) out.push_back(s->buildIndex());
    return out;
}

// Moves a root with its whole subtree and does nothing for a child. Each object is released and
// adopted singly, since a scene's list is flat; only the root goes through Adopt and so enters the
// new scene's root order.
void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    if (!go || !scene || go->transform().parent() || go->scene() == scene) return;
    Scene* from = go->scene();
    std::vector<GameObject*> stack{go};
    bool first = true;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        auto owned = from->Release(g);
        if (first) scene->Adopt(std::move(owned));
        else scene->AdoptChild(std::move(owned));
        first = false;
        for (Transform* c : g->transform().children()) stack.push_back(c->gameObject());
    }
}

// Works on the root, because MoveGameObjectToScene refuses children: calling this on a leaf keeps
// its entire hierarchy.
void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform().root();
    MoveGameObjectToScene(root->gameObject(), Engine::Get().DontDestroyScene());
}

int SceneManager::AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> cb) {
    int id = ++L().next;
    L().loaded.push_back({id, std::move(cb)});
    return id;
}
int SceneManager::AddSceneUnloaded(std::function<void(int)> cb) {
    int id = ++L().next;
    L().unloaded.push_back({id, std::move(cb)});
    return id;
}
void SceneManager::RemoveListener(int id) {
    auto& l = L();
    std::erase_if(l.loaded, [id](auto& p) { return p.first == id; });
    std::erase_if(l.unloaded, [id](auto& p) { return p.first == id; });
}

}  // namespace mv
