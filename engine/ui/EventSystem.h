#pragma once
// Routes the pointer to the UI each frame (at frame start, after input is
// polled): down goes to the topmost raycast target under the pointer, up to
// the element that received the down, click when up happens on the same
// element, drags (past a small threshold) to the nearest drag handler; a drag
// that another component takes over cancels the pressed element's click.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace mv {

class Component;
class GameObject;

class EventSystem : public EngineModule {
public:
    static constexpr float kDragThreshold = 10.f;  // canvas units

    int order() const override { return -50; }
    void OnFrameStart() override;

    // Whether the pointer is over a UI raycast target now.
    static bool IsPointerOverGameObject();
    static EventSystem* current();
    // The element under the pointer when it went down, while it is held.
    GameObject* pressed() const { return pressTarget_.get(); }

private:
    void Press(PointerEventData& e);
    void Hold(PointerEventData& e);
    void Release(PointerEventData& e);

    Ref<GameObject> pressTarget_;
    Ref<Component> downHandler_, clickHandler_, dragHandler_;
    bool upSent_ = false, eligibleForClick_ = false, dragging_ = false;
    glm::vec2 pressPos_{0.f}, lastPos_{0.f};
};

}  // namespace mv
