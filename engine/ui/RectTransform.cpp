/*
 * Computes where a UI element lands on its canvas from its anchors, pivot, offset and size.
 * Resolve recurses up the parents until it meets a root canvas or a parent without a
 * RectTransform, then PlaceIn is applied on the way back down, multiplying each element's matrix
 * onto its parent's. Nothing is cached here, so rect() and size() walk the chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace mv {
namespace {
glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1.f);
    m[2] = glm::vec3(t, 1.f);
    return m;
}
glm::mat3 RotateScale(float degrees, glm::vec2 s) {
    float r = glm::radians(degrees), c = std::cos(r), si = std::sin(r);
    glm::mat3 m(1.f);
    m[0] = glm::vec3(c * s.x, si * s.x, 0.f);
    m[1] = glm::vec3(-si * s.y, c * s.y, 0.f);
    return m;
}
}  // namespace

void RectTransform::Stretch(glm::vec4 m) {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    pivot = {0.5f, 0.5f};
    // Left 10 and right 30 in a parent 100 wide give sizeDelta -40 and offset -10: the width is 60
    // and the centre sits at 40, so the left edge lands at 10.
    sizeDelta = {-(m.x + m.z), -(m.y + m.w)};
    anchoredPosition = {(m.x - m.z) * 0.5f, (m.y - m.w) * 0.5f};
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    glm::vec2 pmin(parent.localRect.x, parent.localRect.y), psize(parent.localRect.z, parent.localRect.w);
    glm::vec2 own = (anchorMax - anchorMin) * psize + sizeDelta;
    // With split anchors the reference point lies the pivot's fraction of the way between them;
    // with equal anchors it is the anchor itself.
    glm::vec2 anchorRef = pmin + psize * (anchorMin + (anchorMax - anchorMin) * pivot);
    glm::vec2 pivotPos = anchorRef + anchoredPosition;
    const Transform& t = transform();
    glm::vec3 s = t.localScale();
    float z = t.localEulerAngles().z;
    UiPlacement out;
    out.canvasSize = parent.canvasSize;
    // The rightmost factor acts first, so scale and rotation happen about the pivot before the
    // move into the parent's space.
    out.toCanvas = parent.toCanvas * Translate(pivotPos) * RotateScale(z, {s.x, s.y});
    out.localRect = {-pivot.x * own.x, -pivot.y * own.y, own.x, own.y};
    return out;
}

UiPlacement RectTransform::Resolve() const {
    GameObject* go = gameObject();
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootPlacement();
    Transform* p = transform().parent();
    RectTransform* prt = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!prt) return PlaceIn(Canvas::RootPlacementFor(nullptr));
    return PlaceIn(prt->Resolve());
}

glm::vec4 RectTransform::Bounds(const UiPlacement& p) {
    const glm::vec4& r = p.localRect;
    // Rotation can make any corner the extreme one, so all four are mapped.
    glm::vec2 corners[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto c : corners) {
        glm::vec2 q = ToTopLeft(glm::vec2(p.toCanvas * glm::vec3(c, 1.f)), p.canvasSize);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec4 RectTransform::rect() const { return Bounds(Resolve()); }

glm::vec2 RectTransform::size() const {
    UiPlacement p = Resolve();
    return {p.localRect.z, p.localRect.w};
}

RectTransform* RectTransform::Of(GameObject* go) {
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    return go->AddComponent<RectTransform>();
}

}  // namespace mv
