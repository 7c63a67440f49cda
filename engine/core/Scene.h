#pragma once
// A loaded scene: the objects it owns. Scenes are built by builder functions
// registered under a build index (see SceneManager).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int rootCount() const;

    // Engine internal.
    void Adopt(std::unique_ptr<GameObject> obj);
    void AdoptChild(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> Release(GameObject* obj);
    void SetLoaded(bool l) { loaded_ = l; }
    void SetHandle(int h) { handle_ = h; }

private:
    friend class GameObject;

    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    int handle_ = 0;
    // Every object of the scene, roots and children; roots keep their order in rootOrder_.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> rootOrder_;
};

}  // namespace mv
