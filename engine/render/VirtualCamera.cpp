/*
 * Keeps a shared list of enabled virtual cameras, picks the live one from it and computes each
 * camera's pose on request.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

namespace mv {
namespace {
std::vector<VirtualCamera*>& List() {
    static std::vector<VirtualCamera*> l;
    return l;
}
}  // namespace

CameraPose VirtualCamera::pose() const {
    CameraPose p{transform().position(), transform().rotation(), fieldOfView};
    // The follow position comes first because the look-at direction starts from it.
    if (GameObject* f = follow.get()) p.position = f->transform().position() + followOffset;
    if (GameObject* t = lookAt.get()) {
        glm::vec3 d = t->transform().position() - p.position;
        // A target practically at the camera gives no direction, so the rotation is kept.
        if (glm::dot(d, d) > 1e-8f) p.rotation = Transform::LookRotation(d);
    }
    return p;
}

void VirtualCamera::OnEnable() {
    auto& l = List();
    // Removing first prevents duplicates and moves a re-enabled camera to the end, where it wins
    // ties.
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    l.push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<VirtualCamera*>& VirtualCamera::active() { return List(); }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : List())
        if (!best || v->priority >= best->priority) best = v;
    return best;
}

}  // namespace mv
