#include "content/screens/UiFigure.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModel.h"
#include "game/shop/SkinModel.h"

namespace moonvale {
namespace {
// The key light's pitch (down from level) and turn, for an upright face.
constexpr float kKeyLightPitch = 30.f, kKeyLightYaw = 20.f;
}  // namespace

mv::GameObject* BuildUiFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale) {
    auto* rt = mv::RectTransform::Create(name, parent);
    rt->pivot = {0.5f, 0.f};
    rt->sizeDelta = {scale, scale * Figure::kHeight};
    rt->anchoredPosition = anchored;
    mv::GameObject* go = rt->gameObject();
    go->transform().SetLocalScale(glm::vec3(scale));
    // The rig faces +Z, the way the UI looks: turned round, it faces the player.
    go->transform().SetLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0.f, 1.f, 0.f)));
    Figure::Build(*go);
    go->AddComponent<mv::UiModel>();
    // Its own key light, from above the player's left shoulder, whatever the scene's light.
    mv::GameObject* light = mv::GameObject::Create("FigureLight");
    light->transform().SetParent(&go->transform(), false);
    light->transform().SetEulerAngles({kKeyLightPitch, kKeyLightYaw, 0.f});
    light->AddComponent<mv::Light>()->intensity = 0.75f;
    go->AddComponent<mv::Animator>()->SetController(mv::AnimatorController::Figure());
    return go;
}

mv::GameObject* BuildAccusedFigure(mv::Transform* parent, glm::vec2 anchored, float scale) {
    mv::GameObject* go = BuildUiFigure("Model", parent, anchored, scale);
    SkinModel::skinModel = LobbyFigures::AttachSkinModel(*go);
    return go;
}

mv::GameObject* BuildPlayerFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale) {
    mv::GameObject* go = BuildUiFigure(name, parent, anchored, scale);
    LobbyFigures::AttachModelLobby(*go);
    return go;
}

void AimKeyLightForLean(mv::GameObject& figure, float lean) {
    mv::Transform* light = figure.transform().Find("FigureLight");
    if (!light) return;
    light->SetEulerAngles(glm::vec3(std::max(0.f, kKeyLightPitch - lean), kKeyLightYaw, 0.f));
}

}  // namespace moonvale
