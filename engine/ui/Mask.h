#pragma once
// Clips the element's children (and raycasts into them) to its rectangle or
// to the circle inscribed in it. The mask's own graphic is drawn unless
// showMaskGraphic is false.
#include "engine/core/Component.h"

namespace mv {

class Mask : public Component {
public:
    enum class Shape { Rect, Circle };
    Shape shape = Shape::Rect;
    bool showMaskGraphic = true;
};

}  // namespace mv
