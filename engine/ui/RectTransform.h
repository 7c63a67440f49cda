#pragma once
// The layout of a UI element inside its parent's rectangle.
//
// Conventions: layout values follow the usual y-up convention: anchors and
// pivot are fractions of the parent's rectangle with (0, 0) at its bottom left,
// and anchoredPosition.y grows upwards. What the toolkit reports to the outside
// (rect(), the draw list, the automation driver) is in canvas units with the
// origin at the top left of the canvas and y growing downwards.
// The object's local scale and its Z rotation apply around the pivot; the
// transform's local position is not used by UI layout.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace mv {

// Where an element sits: a y-up 2D affine map from its own space (origin at
// its pivot) to canvas space (origin bottom left), and its rectangle there.
struct UiPlacement {
    glm::mat3 toCanvas{1.f};
    glm::vec4 localRect{0.f};  // x, y (bottom left), w, h in the element's own space
    glm::vec2 canvasSize{1080.f, 1920.f};
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.f};
    glm::vec2 sizeDelta{100.f, 100.f};

    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min, anchorMax = max; }
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(glm::vec4 margins = glm::vec4(0.f));

    // Places this element inside a parent placed at `parent`.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // The placement found by walking up to the canvas (the canvas itself covers it).
    UiPlacement Resolve() const;
    // Axis-aligned bounds in canvas units, top-left origin: x, y, w, h.
    glm::vec4 rect() const;
    // Own size in canvas units before scale and rotation.
    glm::vec2 size() const;

    // Converts a y-up canvas point to top-left canvas units and back.
    static glm::vec2 ToTopLeft(glm::vec2 p, glm::vec2 canvasSize) { return {p.x, canvasSize.y - p.y}; }
    static glm::vec4 Bounds(const UiPlacement& p);

    // Gets the RectTransform of an object, adding one if missing.
    static RectTransform* Of(GameObject* go);
    // A new UI object under parent (may be null), with its RectTransform.
    static RectTransform* Create(const std::string& name, Transform* parent);
};

}  // namespace mv
