#pragma once
// The x-ray view behind the search's glass: a twin of the rig in dark blue
// glass with glowing bones, standing away from the world on its own layer, and
// the camera that draws it into a render texture for the glass's picture.
namespace mv {
class GameObject;
class Image;
}  // namespace mv

namespace moonvale {

class X_RayCamera;

// The twin of the character rig, shell and bones, on X_RayCamera::kLayer (inactive).
mv::GameObject* BuildX_RayTwin();
// Twin, camera and render texture for the picture (its X_RayCamera; the subject
// is the figure it mirrors, or the game controller's displayed model when null).
X_RayCamera* AttachX_RayCamera(mv::Image& picture, mv::GameObject* subject = nullptr);

}  // namespace moonvale
