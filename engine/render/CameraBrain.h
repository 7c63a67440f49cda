#pragma once
// Sits on the real Camera and drives it from the live VirtualCamera: when the
// live one changes, it blends position, rotation and field of view from the
// current view to the new one over blendTime seconds (ease in-out), then
// follows it. With no active virtual camera the camera is left alone.
#include "engine/core/Component.h"
#include "engine/render/VirtualCamera.h"

namespace mv {

class CameraBrain : public Component {
public:
    float blendTime = 0.5f;  // seconds; 0 cuts
    bool ignoreTimeScale = true;

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }
    void LateUpdate() override;

    // The ease used for blends: smooth start and end, t in [0, 1].
    static float EaseInOut(float t);

private:
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& p);

    Ref<VirtualCamera> live_;
    bool hasLive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.f;
    CameraPose from_;
};

}  // namespace mv
