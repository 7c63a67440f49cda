#pragma once
// Scenes by build index: register builders, load (single or additive) and unload
// asynchronously; operations complete at the start of a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Called once when the operation completes (after the scene is built or gone).
    void OnCompleted(std::function<void(AsyncOperation&)> cb);

private:
    friend class SceneManager;
    friend struct SceneOperation;
    void Complete();
    bool done_ = false;
    float progress_ = 0.f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

struct SceneOperation {
    enum Kind { Load, Unload } kind;
    int buildIndex;
    LoadSceneMode mode;
    int64_t requestedFrame;
    std::shared_ptr<AsyncOperation> op;
};

class SceneManager {
public:
    static void RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();
    static std::string NameOf(int buildIndex);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) { LoadSceneAsync(buildIndex, mode); }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();  // loaded scenes, not counting the keep-alive one
    static Scene* GetSceneAt(int i);
    static std::vector<int> LoadedBuildIndices();
    static void MoveGameObjectToScene(GameObject* go, Scene* scene);
    static void DontDestroyOnLoad(GameObject* go);

    // Notifications, in registration order.
    static int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> cb);
    static int AddSceneUnloaded(std::function<void(int buildIndex)> cb);
    static void RemoveListener(int id);

    // Engine internal: completes the operations requested before this frame.
    static void ProcessOperations();
};

}  // namespace mv
