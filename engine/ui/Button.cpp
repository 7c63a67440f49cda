/*
 * Turns pointer events and the interactable flag into a look and a click. State changes set flags
 * and then call ApplyLook, which derives the look afresh from interactable_ and pressed_; canvas
 * groups gate presses and clicks but do not change the look.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace mv {

void Button::Awake() {
    RectTransform::Of(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyLook();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Button::IsInteractable() const {
    if (!interactable_) return false;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::ApplyLook() {
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
        g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : glm::vec4(1.f);
    if (transition != Transition::Scale) return;
    Transform& t = transform();
    // scaled_ guards restScale_: a second press without a release must not record the shrunken
    // scale as the rest scale. A rest scale of 2 shrinks to 1.84 at 0.92 and returns to exactly 2.
    if (pressed_ && !scaled_) {
        restScale_ = t.localScale();
        t.SetLocalScale(restScale_ * pressedScale);
        scaled_ = true;
    } else if (!pressed_ && scaled_) {
        t.SetLocalScale(restScale_);
        scaled_ = false;
    }
}

}  // namespace mv
