/*
 * Turns the mouse state of a frame into down, drag, up and click calls on UI components. Press
 * picks the three handlers from the object hit and keeps them until Release, so the later events
 * of a gesture go to the components chosen at the start, wherever the pointer has moved.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace mv {
namespace {
// The nearest enabled component at or above go that implements I.
template <class I>
Component* Handler(GameObject* go) {
    // Starts at the object hit and climbs, so a label inside a button finds the button's handler.
    // Null when nothing was hit or no ancestor qualifies.
    for (; go; go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
        for (auto& c : go->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->destroyed()) return c.get();
    return nullptr;
}
template <class I>
I* As(const Ref<Component>& c) {
    return c ? dynamic_cast<I*>(c.get()) : nullptr;
}
GameObject* HitAt(glm::vec2 p) { return Engine::Get().Module<UiSystem>().RaycastObject(p); }
}  // namespace

EventSystem* EventSystem::current() { return Engine::Exists() ? Engine::Get().FindModule<EventSystem>() : nullptr; }

bool EventSystem::IsPointerOverGameObject() {
    if (!Engine::Exists()) return false;
    return HitAt(CanvasScaler::ScreenToCanvas(Input::mousePosition())) != nullptr;
}

void EventSystem::OnFrameStart() {
    bool down = Input::GetMouseButtonDown(), up = Input::GetMouseButtonUp(), held = Input::GetMouseButton();
    if (!down && !up && !held) return;
    PointerEventData e;
    e.position = CanvasScaler::ScreenToCanvas(Input::mousePosition());
    // A press while held releases the old press first (Input reports both).
    if (up && down && pressTarget_) Release(e);
    // Press comes before Hold, which needs the new press's position and handlers; on that frame
    // the delta is zero.
    if (down) Press(e);
    if (held) Hold(e);
    if (up && !held) Release(e);
    // Stored after Hold, which measures its delta from the previous frame's position.
    lastPos_ = e.position;
}

void EventSystem::Press(PointerEventData& e) {
    e.hit = HitAt(e.position);
    e.pressPosition = pressPos_ = lastPos_ = e.position;
    pressTarget_ = e.hit;
    downHandler_ = Handler<IPointerDownHandler>(e.hit);
    clickHandler_ = Handler<IPointerClickHandler>(e.hit);
    dragHandler_ = Handler<IDragHandler>(e.hit);
    upSent_ = false;
    eligibleForClick_ = true;
    dragging_ = false;
    if (auto* h = As<IPointerDownHandler>(downHandler_)) h->OnPointerDown(e);
}

void EventSystem::Hold(PointerEventData& e) {
    e.pressPosition = pressPos_;
    e.delta = e.position - lastPos_;
    auto* drag = As<IDragHandler>(dragHandler_);
    if (!drag) return;
    if (!dragging_ && glm::length(e.position - pressPos_) < kDragThreshold) return;
    e.dragging = true;
    if (!dragging_) {
        dragging_ = true;
        // The first delta covers the whole way since the press, so no movement is lost to the
        // threshold: steps of 6 and 6 units give one delta of 12.
        e.delta = e.position - pressPos_;
        if (auto* b = dynamic_cast<IBeginDragHandler*>(dragHandler_.get())) b->OnBeginDrag(e);
        // The drag belongs to another component: the pressed element lets go.
        if (downHandler_.get() != dragHandler_.get() || clickHandler_.get() != dragHandler_.get()) {
            if (auto* u = As<IPointerUpHandler>(downHandler_); u && !upSent_) u->OnPointerUp(e);
            upSent_ = true;
            eligibleForClick_ = false;
        }
    }
    if (auto* d = As<IDragHandler>(dragHandler_)) d->OnDrag(e);
}

void EventSystem::Release(PointerEventData& e) {
    e.pressPosition = pressPos_;
    e.hit = HitAt(e.position);
    if (!upSent_)
        if (auto* u = As<IPointerUpHandler>(downHandler_)) u->OnPointerUp(e);
    if (dragging_)
        if (auto* d = dynamic_cast<IEndDragHandler*>(dragHandler_.get())) d->OnEndDrag(e);
    Component* click = clickHandler_.get();
    // The click handler is looked up again under the pointer: a release over another child of the
    // same button still clicks, over a different button it does not.
    if (eligibleForClick_ && click && Handler<IPointerClickHandler>(e.hit) == click)
        if (auto* c = dynamic_cast<IPointerClickHandler*>(click)) c->OnPointerClick(e);
    pressTarget_.reset();
    downHandler_.reset();
    clickHandler_.reset();
    dragHandler_.reset();
    dragging_ = false;
    upSent_ = true;
}

}  // namespace mv
