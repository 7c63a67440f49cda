#pragma once
// The figure of the accused suspect shown after the accusation: dressed from
// the level record's outfit of that suspect, and smiling or sad as the verdict
// goes right or wrong. Also the look of the win and lose screens' figures.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/progress/Level.h"

namespace mv {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace mv

namespace moonvale {

class SkinModel : public mv::Component {
public:
    static mv::Ref<SkinModel> skinModel;  // the accused's figure (the last one created)

    std::vector<mv::Ref<mv::GameObject>> Hat, Hand, Hair, Glass;
    mv::Ref<mv::MeshRenderer> HandLeft, Body, HandRight, LegLeft, LegRight, Head;
    std::shared_ptr<mv::Texture> SadEye, SadMouth, HappyEye, HappyMouth;
    mv::Ref<mv::Animator> animator, animator1;
    // Which face is on now: "" (the outfit's own), "True" or "Wrong"; the driver reads it.
    std::string face;

    void Awake() override;
    void OnDestroy() override;

    void SetSkin(int id);
    void ChangeSkin(const std::string& sprite);
    void ChangeSadFace();
    void ChangeHappyFace();
    // Puts an outfit on the figure (attachments by name, skin, eyes, mouth).
    void Dress(const Outfit& outfit);

    bool registerAsAccused = true;  // false for the win and lose screens' figures

private:
    void SetFace(const std::shared_ptr<mv::Texture>& eye, const std::shared_ptr<mv::Texture>& mouth,
                 const char* trigger);
    void SetHeadTexture(int material, const std::shared_ptr<mv::Texture>& texture);
};

}  // namespace moonvale
