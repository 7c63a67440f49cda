#pragma once
// Turns its object to face the main camera every frame (labels and icons above
// characters): its forward becomes the camera's forward, so a Quad (which
// faces -Z) shows its front to the camera.
#include "engine/core/Component.h"

namespace mv {

class Billboard : public Component {
public:
    bool keepUpright = false;  // turn about the world Y axis only
    void LateUpdate() override;
};

}  // namespace mv
