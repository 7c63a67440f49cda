#pragma once
// The main scene's camera rig: applies the pose of its mode to the rendering
// camera every frame. Views switch by pose until virtual cameras exist.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/CameraType.h"

namespace moonvale {

class CameraController : public mv::Component {
public:
    mv::Ref<mv::Camera> camera;
    mv::Ref<mv::Component> audioListener;
    mv::Ref<mv::GameObject> virtualCamera;
    CameraType CamType = CameraType::Start;

    mv::Camera* Camera() const { return camera.get(); }
    mv::Component* AudioListener() const { return audioListener.get(); }
    void RegisterCamera(mv::GameObject* vc) { virtualCamera = vc; }
    void SetPositionCamera();
    void SetCameraStart();

    void Update() override;
    // The pose of a mode, on a camera transform (no effect for unknown modes).
    static void ApplyPose(CameraType type, mv::Transform& cam);
};

}  // namespace moonvale
