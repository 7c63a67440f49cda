/*
 * Dresses a figure from the current level's record and switches its expression. SetSkin looks the
 * suspect up, shows the worn parts by name and passes the skin, eye and mouth pictures to the rig.
 * The two face methods later replace that eye and mouth and fire an animator trigger.
 */
#include "game/shop/SkinModel.h"

#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/shop/DataTextureSkin.h"

namespace moonvale {

SkinModel* SkinModel::skinModel = nullptr;

void SkinModel::Awake() { skinModel = this; }

void SkinModel::OnDestroy() {
    // Clears the pointer only while it still names this object, so an instance that woke later
    // stays registered.
    if (skinModel == this) skinModel = nullptr;
}

void SkinModel::SetSkin(int id) {
    GameManager* gm = GameManager::Instance;
    Level* level = nullptr;
    // The checks run left to right, so CurrentLevel is read only once both managers are known to
    // exist.
    if (!gm || !IGameLevelManager::Instance || !IGameLevelManager::Instance->TryGetLevelData(gm->CurrentLevel(), level))
        return;
    auto it = level->dictCharacter.find(id);
    if (it == level->dictCharacter.end()) return;
    const Outfit& o = it->second.character;
    ShowNamed(Hat, o.Hat);
    ShowNamed(Hand, o.Hand);
    ShowNamed(Hair, o.Hair);
    ShowNamed(Glass, o.Glass);
    const auto& pictures = gm->DataTextureSkin;
    ChangeSkin(pictures.FindIcon(o.Skin));
    // An icon that isn't found leaves the rig's present eye in place.
    if (auto eye = pictures.FindIcon(o.Eye)) rig.SetEye(DataTextureSkin::PictureOf(eye.get()));
    if (auto mouth = pictures.FindIcon(o.Mouth)) rig.SetMouth(DataTextureSkin::PictureOf(mouth.get()));
}

void SkinModel::ChangeSkin(const std::shared_ptr<mv::Sprite>& sprite) {
    if (sprite) rig.SetSkin(DataTextureSkin::PictureOf(sprite.get()));
}

void SkinModel::ChangeSadFace() { Face(SadEye, SadMouth, "Wrong"); }

void SkinModel::ChangeHappyFace() { Face(HappyEye, HappyMouth, "True"); }

void SkinModel::Face(const std::shared_ptr<mv::Texture>& eye, const std::shared_ptr<mv::Texture>& mouth,
                     const char* trigger) {
    rig.SetEye(eye);
    rig.SetMouth(mouth);
    for (const auto& a : {animator, animator1})
        if (a) a->SetTrigger(trigger);
}

}  // namespace moonvale
