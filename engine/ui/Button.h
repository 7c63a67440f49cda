#pragma once
// A tappable element: invokes onClick when pressed and released on it while
// interactable (its own flag and every CanvasGroup above). While held it looks
// pressed: its target graphic is tinted, or the element is scaled down.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/core/Event.h"

namespace mv {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    Event<> onClick;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ApplyLook();
    bool interactable_ = true;
    bool pressed_ = false;
    bool scaled_ = false;
    glm::vec3 restScale_{1.f};
};

}  // namespace mv
