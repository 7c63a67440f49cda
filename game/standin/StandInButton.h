#pragma once
// Placeholder controls of the scene chain until the real screens are built:
// plain toolkit buttons with a label, each in a free slot of a grid so that no
// two live ones overlap (the driver's "tap NAME" reaches them like any button).
#include <functional>
#include <string>

namespace mv {
class GameObject;
class Transform;
}  // namespace mv

namespace moonvale {

// Creates a child of parent named name: an Image + Button + label. When parent
// is not under a canvas yet, it becomes a screen-space canvas itself.
mv::GameObject* MakeStandInButton(mv::Transform* parent, const std::string& name, std::function<void()> onClick);

}  // namespace moonvale
