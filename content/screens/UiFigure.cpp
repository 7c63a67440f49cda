#include "content/screens/UiFigure.h"

#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModel.h"
#include "game/shop/SkinModel.h"

namespace moonvale {

mv::GameObject* BuildUiFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale) {
    auto* rt = mv::RectTransform::Create(name, parent);
    rt->pivot = {0.5f, 0.f};
    rt->sizeDelta = {scale, scale * Figure::kHeight};
    rt->anchoredPosition = anchored;
    mv::GameObject* go = rt->gameObject();
    go->transform().SetLocalScale(glm::vec3(scale));
    Figure::Build(*go);
    go->AddComponent<mv::UiModel>();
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

}  // namespace moonvale
