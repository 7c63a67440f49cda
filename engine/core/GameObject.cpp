/*
 * Creates named scene objects, keeps their active state consistent down the transform tree and
 * maintains each scene's ordered list of roots. An object's effective state combines its own flag
 * with its parent's, so SetActive and reparenting both end in UpdateActiveInHierarchy.
 * BeforeReparent has to run while the old parent is still set and AfterReparent once the new one
 * is, because each reads transform_.parent() to decide whether the root list changes.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace mv {

namespace {
bool g_rememberNames = false;
std::unordered_set<std::string>& GivenNames() {
    static std::unordered_set<std::string> names;
    return names;
}
void Remember(const std::string& name) {
    if (g_rememberNames) GivenNames().insert(name);
}
}  // namespace

GameObject::GameObject(const std::string& name) : name_(name), transform_(this) { Remember(name_); }
GameObject::~GameObject() = default;

void GameObject::SetName(const std::string& n) {
    name_ = n;
    Remember(name_);
}

void GameObject::RememberNames() {
    if (g_rememberNames) return;
    g_rememberNames = true;
    // The flag is already set here, so without an engine there is nothing to scan yet and later
    // names are still recorded by the constructor and SetName.
    if (!Engine::Exists()) return;
    for (auto& s : Engine::Get().scenes())
        for (auto& o : s->objects()) Remember(o->name());
}

bool GameObject::NameWasGiven(const std::string& name) { return GivenNames().count(name) > 0; }

GameObject* GameObject::Create(const std::string& name) {
    Scene* scene = Engine::Get().CreationScene();
    std::unique_ptr<GameObject> owned(new GameObject(name));
    // Taken before the move, which leaves owned empty.
    GameObject* raw = owned.get();
    scene->Adopt(std::move(owned));
    return raw;
}

void GameObject::AttachComponent(Component* c) { Engine::Get().OnComponentAttached(c); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    // Under an inactive parent only activeSelf_ changes: now is false && true = false, so no
    // component is touched until the parent is activated.
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        // Stored before the hooks run, so a hook that reads the state or calls SetActive works
        // against the new value.
        activeInHierarchy_ = now;
        // Index loop: a hook may add components to this object.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (now) Engine::Get().ActivateComponent(c);
            else Engine::Get().DeactivateComponent(c, true);
            if (activeInHierarchy_ != now) return;  // a hook flipped us again; it handled the rest
        }
    }
    auto kids = transform_.children();  // copy: hooks may reparent
    for (Transform* t : kids) t->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
}

GameObject* GameObject::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    // "Canvas/Panel/Button" gives first = "Canvas" and leaves "Panel/Button" for the transform
    // lookup. Without a slash, first is the whole path.
    std::string first = path.substr(0, slash);
    for (auto& s : Engine::Get().scenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            if (!root->activeInHierarchy()) continue;
            if (slash == std::string::npos) {
                // A bare name matches any active object, roots first.
                if (root->name() == path) return root;
                continue;
            }
            if (root->name() != first) continue;
            Transform* t = root->transform().Find(path.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    // Only a bare name goes on to the scan of every object, children included.
    if (slash != std::string::npos) return nullptr;
    for (auto& s : Engine::Get().scenes())
        for (auto& o : s->objects())
            if (o->name() == path && o->activeInHierarchy() && !o->destroyed()) return o.get();
    return nullptr;
}

int GameObject::RootIndex() const {
    if (!scene_) return 0;
    auto& r = scene_->rootOrder_;
    // An object missing from the list, such as a child, gets the root count.
    return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SetRootIndex(int index) {
    if (!scene_) return;
    auto& r = scene_->rootOrder_;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    // Clamped after the removal, so the size excludes this object: with roots A, B, C, index 5 for
    // A becomes 2 and puts it last.
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, this);
}

void GameObject::BeforeReparent(GameObject* newParent) {
    if (!scene_) return;
    if (!transform_.parent()) {
        auto& r = scene_->rootOrder_;
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    // Children live in their parent's scene: move the subtree along.
    if (newParent && newParent->scene_ != scene_) {
        // The scene owns children directly, so each descendant has to change owner, not just the
        // top object.
        std::vector<GameObject*> stack{this};
        Scene* from = scene_;
        Scene* to = newParent->scene_;
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            auto owned = from->Release(g);
            // Release also drops it from the root list; re-add as a non-root.
            to->AdoptChild(std::move(owned));
            // g is still valid, since only its ownership moved.
            for (Transform* c : g->transform_.children()) stack.push_back(c->gameObject());
        }
    }
}

void GameObject::AfterReparent() {
    // An object that becomes or stays a root goes to the end of the order.
    if (!transform_.parent() && scene_) scene_->rootOrder_.push_back(this);
    Transform* p = transform_.parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

}  // namespace mv
