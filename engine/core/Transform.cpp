/*
 * Keeps a tree of local position, rotation and scale and derives world values from it. Setters
 * write the local values and call Dirty, which marks the node and its whole subtree;
 * localToWorldMatrix then rebuilds a matrix only when asked, using the parent's cached one. World
 * setters convert into the parent's space first. The static rotation helpers take angles in
 * degrees, combine them as Y * X * Z and treat +Z as forward.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace mv {

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[i];
}

// Each segment is matched against direct children only: "Arm/Hand" looks for a child Arm, then for
// Hand among its children. Of siblings with the same name the first wins.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) { next = c; break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) { owner_->SetRootIndex(index); return; }
    auto& s = parent_->children_;
    // The index counts the list without this node: moving A to 2 in A, B, C first leaves B, C and
    // then gives B, C, A.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself, which lets SetParent refuse itself as parent too.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read while the old parent is still linked.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    owner_->BeforeReparent(parent ? parent->owner_ : nullptr);
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides per axis: world scale 2 under a parent scale of 4 gives 0.5. A zero parent axis
        // can't be divided by, so the world value is taken as it is.
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    Dirty();
    owner_->AfterReparent();
}

void Transform::Dirty() {
    ++version_;
    worldDirty_ = true;
    for (Transform* c : children_) c->Dirty();
}

// A change at any ancestor raises the sum. One change to the parent raises a child's result by 2,
// as Dirty also bumps the child itself, so the value doesn't count changes.
unsigned Transform::version() const {
    unsigned v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v += p->version_;
    return v;
}

void Transform::SetLocalPosition(const glm::vec3& p) { localPosition_ = p; Dirty(); }
void Transform::SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); Dirty(); }
void Transform::SetLocalScale(const glm::vec3& s) { localScale_ = s; Dirty(); }

glm::mat4 Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::toMat4(localRotation_) *
                          glm::scale(glm::mat4(1.f), localScale_);
        worldCache_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldCache_;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    // Built from the quaternions, not the matrix, so scale can't distort it.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.f)) : p;
    Dirty();
}
void Transform::SetRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Dirty();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}

glm::quat Transform::FromEuler(const glm::vec3& deg) {
    glm::vec3 r = glm::radians(deg);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // Z first, then X, then Y
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    glm::mat3 m = glm::toMat3(glm::normalize(qIn));
    // m = Ry * Rx * Rz; m[col][row]. Row 1 col 2 holds -sin(x).
    float sx = -m[2][1];
    // Rounding can push the sine past 1, where asin returns NaN.
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx), y, z;
    // From about 89.74 degrees on, y and z turn about nearly the same axis and can't be told
    // apart: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put the whole turn into y
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    auto wrap = [](float d) {
        d = std::fmod(d, 360.f);
        if (d < 0) d += 360.f;
        // A tiny negative angle such as -0.0001 has become 359.9999 here and is reported as 0.
        if (d >= 359.9995f) d = 0.f;
        return d;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& fwdIn, const glm::vec3& upIn) {
    if (glm::length(fwdIn) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(fwdIn);
    glm::vec3 r = glm::cross(upIn, f);
    // If up and forward are parallel another axis stands in: looking along +Y with up +Y, Z is
    // used and right becomes -X.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

void Transform::SetForward(const glm::vec3& f) { SetRotation(LookRotation(f)); }
void Transform::LookAt(const glm::vec3& t, const glm::vec3& up) { SetRotation(LookRotation(t - position(), up)); }

void Transform::Translate(const glm::vec3& d, bool worldSpace) {
    // A local step is turned by the rotation but not scaled, so its length stays the same in world
    // units.
    SetPosition(position() + (worldSpace ? d : rotation() * d));
}
void Transform::Rotate(const glm::vec3& eulerDeg, bool worldSpace) {
    glm::quat q = FromEuler(eulerDeg);
    // The right factor applies first: q in front turns about world axes, q behind about the
    // object's own.
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(localRotation_ * q);
}

}  // namespace mv
