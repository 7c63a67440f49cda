#pragma once
// The camera behind the glass of the X-ray search. A twin of the accused (the
// figure the UI shows) stands away from everything, on a layer of its own;
// every frame it takes the accused's pose and this camera frames, in the twin's
// world, exactly what lies under the picture inside the glass, drawing it into
// a render texture that picture shows. Disabled (or without a subject), the
// twin and its camera are off and the picture is a plain wash.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace mv {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace mv

namespace moonvale {

class X_RayCamera : public mv::Component {
public:
    static constexpr int kLayer = 30;  // the twin's layer: only this camera draws it
    static constexpr glm::vec4 kWash{0.15f, 0.45f, 0.95f, 0.45f};

    mv::Ref<mv::Image> picture;       // the picture inside the glass
    mv::Ref<mv::Camera> camera;       // draws into texture (set when live)
    mv::Ref<mv::GameObject> twin;     // the x-ray double, built like the subject
    mv::Ref<mv::GameObject> subject;  // the figure shown in the UI (a UiModel)
    std::shared_ptr<mv::Texture> texture;
    // The texture's side follows the picture's size in screen pixels (rounded
    // up to a multiple of 16), never above this: a small screen draws fewer pixels.
    int maxTextureSide = 512;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The twin takes the subject's pose: local position, rotation, scale and
    // shown state of every object found under the same name path (its root only
    // turns). Objects the twin lacks are skipped; the twin's own extras stay.
    static void CopyPose(const mv::Transform& from, mv::Transform& to, bool root = true);
    // Places the camera so that it sees the twin as the UI shows the subject
    // under the picture's rectangle.
    void Frame();
    // The render texture's side for a picture this many pixels tall on screen.
    static int TextureSideFor(float pixels, int maxSide);

private:
    void SetLive(bool live);
    void FitTexture(float pixels);
};

}  // namespace moonvale
