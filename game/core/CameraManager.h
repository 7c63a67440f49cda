#pragma once
// Switches the two virtual cameras on (objects standing for them until the
// virtual-camera system exists).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace moonvale {

class CameraManager : public mv::Component {
public:
    mv::Ref<mv::GameObject> CameraAround, CameraRun;
    void TurnCameraAround();
    void TurnCameraRun();
};

}  // namespace moonvale
