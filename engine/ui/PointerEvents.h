#pragma once
// What the event system tells UI components about the pointer. A component
// takes part by also deriving from one of the handler interfaces; the event
// goes to the nearest handler at or above the element that was hit.
#include <glm/glm.hpp>

namespace mv {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.f};       // canvas units, top-left origin
    glm::vec2 pressPosition{0.f};  // where the press started
    glm::vec2 delta{0.f};          // movement since the last frame
    GameObject* hit = nullptr;     // raycast target under the pointer now
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace mv
