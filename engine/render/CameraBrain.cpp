/*
 * Drives a real camera from the live virtual camera. LateUpdate notices a switch and stores the
 * starting pose, then on each call either copies the target's current pose or mixes it with the
 * stored one, so a moving target is followed during a blend too.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace mv {

float CameraBrain::EaseInOut(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

CameraPose CameraBrain::CurrentPose() const {
    Camera* cam = GetComponent<Camera>();
    return {transform().position(), transform().rotation(), cam ? cam->fieldOfView : 60.f};
}

void CameraBrain::Apply(const CameraPose& p) {
    transform().SetPosition(p.position);
    transform().SetRotation(p.rotation);
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = p.fieldOfView;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* target = VirtualCamera::Live();
    if (!target) {
        live_ = nullptr;
        hasLive_ = blending_ = false;
        return;
    }
    if (target != live_.get()) {
        // The first virtual camera cuts; later switches blend from the current view.
        blending_ = hasLive_ && blendTime > 0.f;
        // A switch in mid-blend starts from the pose reached so far, so the view does not jump.
        from_ = CurrentPose();
        blendElapsed_ = 0.f;
        live_ = target;
        hasLive_ = true;
    }
    CameraPose to = target->pose();
    if (!blending_) {
        Apply(to);
        return;
    }
    blendElapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a blendTime of 0.5, 0.125 seconds gives 0.25, eased to 0.15625. Past the end the clamp
    // yields exactly 1.
    float t = EaseInOut(blendElapsed_ / blendTime);
    Apply({glm::mix(from_.position, to.position, t), glm::slerp(from_.rotation, to.rotation, t),
           from_.fieldOfView + (to.fieldOfView - from_.fieldOfView) * t});
    if (blendElapsed_ >= blendTime) blending_ = false;
}

}  // namespace mv
