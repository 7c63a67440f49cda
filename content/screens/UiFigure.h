#pragma once
// A character figure shown inside the UI (a UiModel) with an animator that plays
// its faces and dances: the accused (dressed by a SkinModel) or the player's
// figure on the end screens (a ModelLobby that wears the player's look).
#include <string>

#include <glm/glm.hpp>

namespace mv {
class Animator;
class GameObject;
class Transform;
}  // namespace mv

namespace moonvale {

// Feet at the rectangle's pivot; anchoredPosition counts from the parent's centre.
mv::GameObject* BuildUiFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale);
// The same figure as the accused suspect; it becomes SkinModel::skinModel.
mv::GameObject* BuildAccusedFigure(mv::Transform* parent, glm::vec2 anchored, float scale);
// The same figure wearing the player's look.
mv::GameObject* BuildPlayerFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale);
// Aims the figure's key light for a pose that bows the face forward by lean
// degrees, so the face meets it as an upright one does (never lit from below).
void AimKeyLightForLean(mv::GameObject& figure, float lean);

}  // namespace moonvale
