#include "content/screens/UiFigure.h"

#include "content/art/ArtLibrary.h"
#include "content/rig/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModel.h"
#include "game/shop/SkinModel.h"

namespace moonvale {
namespace {
std::vector<mv::Ref<mv::GameObject>> Refs(const std::vector<mv::GameObject*>& list) {
    return {list.begin(), list.end()};
}
}  // namespace

SkinModel* BuildUiFigure(const std::string& name, mv::Transform* parent, glm::vec2 anchored, float scale, bool accused) {
    auto* rt = mv::RectTransform::Create(name, parent);
    rt->pivot = {0.5f, 0.f};
    rt->sizeDelta = {scale, scale * Figure::kHeight};
    rt->anchoredPosition = anchored;
    mv::GameObject* go = rt->gameObject();
    go->transform().SetLocalScale(glm::vec3(scale));
    Figure::Build(*go);
    go->AddComponent<mv::UiModel>();
    auto* animator = go->AddComponent<mv::Animator>();
    animator->SetController(mv::AnimatorController::Figure());
    // Not yet registered as the accused: SkinModel's Awake reads this flag.
    SkinModel* skin = go->AddComponent<SkinModel>();
    skin->registerAsAccused = accused;
    if (accused) SkinModel::skinModel = skin;
    else if (SkinModel::skinModel.get() == skin) SkinModel::skinModel = nullptr;
    auto parts = Figure::PartRenderers(*go);  // HandLeft, Body, HandRight, LegLeft, LegRight, Head
    skin->HandLeft = parts[0];
    skin->Body = parts[1];
    skin->HandRight = parts[2];
    skin->LegLeft = parts[3];
    skin->LegRight = parts[4];
    skin->Head = parts[5];
    skin->Hat = Refs(Figure::AttachmentsOf(*go, CosmeticKind::Hat));
    skin->Hair = Refs(Figure::AttachmentsOf(*go, CosmeticKind::Hair));
    skin->Glass = Refs(Figure::AttachmentsOf(*go, CosmeticKind::Glass));
    skin->Hand = Refs(Figure::AttachmentsOf(*go, CosmeticKind::Hand));
    skin->SadEye = ArtLibrary::StoryFace("EyeSad");
    skin->SadMouth = ArtLibrary::StoryFace("MouthSad");
    skin->HappyEye = ArtLibrary::StoryFace("EyeHappy");
    skin->HappyMouth = ArtLibrary::StoryFace("MouthHappy");
    skin->animator = animator;
    return skin;
}

}  // namespace moonvale
