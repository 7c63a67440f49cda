#pragma once
// A character figure shown inside the UI (a UiModel), with a SkinModel that
// dresses it and an animator that plays its faces and dances.
#include <string>

#include <glm/glm.hpp>

namespace mv {
class GameObject;
class Transform;
}  // namespace mv

namespace moonvale {

class SkinModel;

// Feet at the rectangle's pivot; anchoredPosition counts from the parent's centre.
SkinModel* BuildUiFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale,
                         bool accused);

}  // namespace moonvale
