#pragma once
// The accused suspect's figure shown in the main scene after the accusation:
// dressed from the level record's outfit of that suspect, with a sad or a happy
// face when the questioning or the scan goes wrong or right.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "game/shop/RigRenderers.h"

namespace moonvale {

class SkinModel : public mv::Component {
public:
    static SkinModel* skinModel;  // the live instance

    ObjectList Hat, Hand, Hair, Glass;
    RigRenderers rig;
    std::shared_ptr<mv::Texture> SadEye, SadMouth, HappyEye, HappyMouth;
    mv::Ref<mv::Animator> animator, animator1;

    // Dresses the figure as suspect `id` of the current level; a level without a
    // record, or a key its record lacks, changes nothing.
    void SetSkin(int id);
    void ChangeSkin(const std::shared_ptr<mv::Sprite>& sprite);
    void ChangeSadFace();
    void ChangeHappyFace();

    void Awake() override;
    void OnDestroy() override;

private:
    void Face(const std::shared_ptr<mv::Texture>& eye, const std::shared_ptr<mv::Texture>& mouth, const char* trigger);
};

}  // namespace moonvale
