#pragma once
// Marks a UI element that shows 3D objects: the MeshRenderers below it are
// drawn inside the UI, in draw order, instead of by the cameras. Its
// RectTransform places it (the pivot is the model's origin) and its local
// scale sizes it: a 1 m figure at scale 200 stands 200 canvas units tall.
// Each frame the UI system moves the transform to the pivot's canvas point
// (canvas units, y up from the canvas bottom, z kept), the space the renderer
// draws Mesh3D commands in.
#include "engine/core/Component.h"

namespace mv {

class UiModel : public Component {
public:
    void Awake() override;
};

}  // namespace mv
