#pragma once
// What the role games' sets share: their own canvas over the scene, a start
// card in the look of the role-action HUD, and a tutorial hand.
#include <string>

#include <glm/glm.hpp>

namespace mv {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace mv

namespace moonvale::rolegames {

// A canvas named `name` under `set`, drawn over the HUD's scene layer.
mv::RectTransform* SetCanvas(const char* name, mv::GameObject* set, int sortOrder = 20);
// "CloseBtn": a card with the role's icon, the task and a START pill; the whole
// card is the button. Hidden until the game shows it.
mv::Button* StartCard(mv::Transform* root, const std::string& icon, const std::string& task);
// A full-screen tutorial panel with a hand and a hint; returns the panel, hand in `hand`.
mv::RectTransform* TutorialPanel(const char* name, mv::Transform* root, const std::string& hint, mv::GameObject*& hand);

}  // namespace moonvale::rolegames
