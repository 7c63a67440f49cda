#pragma once
// A screen-space overlay canvas: the root of a tree of UI elements. Canvases
// draw by sortOrder (higher on top), equal orders in the order they were
// enabled; inside a canvas, sibling order is draw order. A Canvas below
// another one is drawn as part of its parent's tree.
// A world-space canvas (speech bubbles over figures) is laid out in its own
// size (its RectTransform's sizeDelta), stands where its transform is (centred
// on it, worldScale metres per canvas unit, seen from its -Z side like a
// camera with the same rotation), is drawn with the 3D scene's depth, and
// never takes the pointer.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace mv {

class Canvas : public Component {
public:
    int sortOrder = 0;
    bool worldSpace = false;
    float worldScale = 0.01f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Position of this canvas among the drawn canvases at the last sort (-1: not drawn).
    int renderOrder() const { return renderOrder_; }
    bool isRootCanvas() const;
    UiPlacement RootPlacement() const { return RootPlacementFor(this); }
    // The whole canvas in the current scaling (a canvas may be null).
    static UiPlacement RootPlacementFor(const Canvas* canvas);

private:
    friend class UiSystem;
    int renderOrder_ = -1;
    long sequence_ = 0;
};

}  // namespace mv
