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

#include <memory>

#include "engine/core/Prefab.h"

namespace mv {
class Material;
class ParticleSystem;
}  // namespace mv

namespace moonvale {
class ShapeBuilder;
}

namespace moonvale::rolegames {

// A scene object under parent (null: a scene root) at a local position.
mv::GameObject* Node(const std::string& name, mv::Transform* parent, glm::vec3 position = glm::vec3(0.f));
// A prop of shapes under parent at a local position, turned by yaw degrees.
mv::GameObject* Prop(const std::string& name, mv::Transform* parent, const ShapeBuilder& shape, glm::vec3 position,
                     float yaw = 0.f);
// A rig figure with the figure animator, standing at a world position facing yaw degrees.
mv::GameObject* Figure(const mv::PrefabRef& prefab, const std::string& name, mv::Transform* parent, glm::vec3 position,
                       float yaw);
// A one-shot burst of particles (played by the game, not on start).
mv::ParticleSystem* Burst(const std::string& name, mv::Transform* parent, glm::vec3 local, glm::vec4 colour,
                          float size = 0.22f, int count = 24, float speed = 2.5f);

}  // namespace moonvale::rolegames
