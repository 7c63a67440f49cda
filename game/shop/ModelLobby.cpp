/*
 * Copies the look held by the game controller onto the lobby figure on each Update. Eyes and mouth
 * fall back to default sprites, while hat, hair and glasses are matched by sprite name. Without a
 * controller the figure stays as it is.
 */
#include "game/shop/ModelLobby.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace moonvale {

namespace {
std::shared_ptr<mv::Texture> PictureOr(const std::shared_ptr<mv::Sprite>& s, const std::shared_ptr<mv::Sprite>& fallback) {
    return DataTextureSkin::PictureOf(s ? s.get() : fallback.get());
}
const std::string& NameOf(const std::shared_ptr<mv::Sprite>& s) {
    // The returned reference needs a string that outlives the call.
    static const std::string none;
    return s ? s->name : none;
}
}  // namespace

void ModelLobby::Start() {
    GameManager* gm = GameManager::Instance;
    // The label faces the way the camera looks.
    if (Text && gm && gm->mainCamera1) Text->transform().SetRotation(gm->mainCamera1->transform().rotation());
}

void ModelLobby::Update() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // Skin is already a texture; only the default is a sprite to convert.
    SetSkinModel(gm->Skin ? gm->Skin : DataTextureSkin::PictureOf(gm->DefaultSkin.get()));
    SetEyeModel(PictureOr(gm->Eye, gm->DefaultEye));
    SetMouthModel(PictureOr(gm->Mouth, gm->DefaultMouth));
    SetActive();
}

void ModelLobby::SetActive() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    ShowNamed(Hat, NameOf(gm->Hat));
    ShowNamed(Hair, NameOf(gm->Hair));
    ShowNamed(Glass, NameOf(gm->Glass));
}

}  // namespace moonvale
