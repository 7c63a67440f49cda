#pragma once
// The pieces of the role-action scene (build index 2): the night village with
// its cameras and paintings, the HUD canvas "ActionUI", and the Wolf's and the
// Witch's sets with their own canvases. Each fills in its part of the controller.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"

namespace mv {
class GameObject;
class Material;
class Transform;
}  // namespace mv

namespace moonvale {

class ActionManager;

namespace roleaction {

// The places the sets and views are built around.
inline constexpr glm::vec3 kWolfTarget{-24.f, 0.2f, 29.5f};
inline constexpr glm::vec3 kWitchPlace{21.f, 0.f, -8.f};
inline constexpr glm::vec3 kPaintingPlace{0.f, 2.4f, 38.f};

std::shared_ptr<mv::Material> Lit(glm::vec4 colour);
std::shared_ptr<mv::Material> Glow(glm::vec4 colour);
// A child object of parent (null: a scene root) at a local position.
mv::GameObject* Child(const char* name, mv::Transform* parent, glm::vec3 position = glm::vec3(0.f));
// A figure with the rig's animator, standing at position and facing yaw degrees.
mv::GameObject* Figure(const mv::PrefabRef& prefab, const char* name, mv::Transform* parent, glm::vec3 position,
                       float yaw);

void BuildVillage(ActionManager& am);   // ground, cottages, trees, lanterns, moon, sleepers (ActionObj)
void BuildCameras(ActionManager& am);   // the intro views and one view per role
void BuildPictures(ActionManager& am);  // the Seer's four framed paintings
void BuildHud(ActionManager& am);       // canvas ActionUI
void BuildWolfSet(ActionManager& am);   // set Wolf, canvas WolfUI
void BuildWitchSet(ActionManager& am);  // set Witch, canvas WitchUI

}  // namespace roleaction
}  // namespace moonvale
