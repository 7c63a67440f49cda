/*
 * Connects the shop's data tables to ArtLibrary: icon lists are filled at once, while body and
 * worn textures are left as callbacks that ask the library when needed. Configure does the whole
 * set-up for a GameManager, installing the picture source before it assigns the tables and default
 * sprites.
 */
#include "content/shop/ShopArt.h"

#include <algorithm>

#include "content/art/ArtLibrary.h"
#include "game/core/GameManager.h"

namespace moonvale {

namespace {
// Keeps the order of ArtLibrary::List, so an icon's position matches its catalogue entry's.
DataTextureSkin::SpriteList Icons(CosmeticKind kind) {
    DataTextureSkin::SpriteList out;
    for (const auto& e : ArtLibrary::List(kind)) out.push_back(ArtLibrary::Sprite(e.name));
    return out;
}
// Gives null for a name outside the library's icon list instead of requesting a sprite for it.
std::shared_ptr<mv::Sprite> IfDrawn(const std::string& name) {
    const auto& names = ArtLibrary::IconNames();
    return std::find(names.begin(), names.end(), name) != names.end() ? ArtLibrary::Sprite(name) : nullptr;
}
}  // namespace

DataTextureSkin ShopArt::MakeDataTextureSkin() {
    DataTextureSkin d;
    d.SkinIcons = Icons(CosmeticKind::Skin);
    d.CircleIcons = Icons(CosmeticKind::Circle);
    d.EyeIcons = Icons(CosmeticKind::Eye);
    d.MouthIcons = Icons(CosmeticKind::Mouth);
    d.HairIcons = Icons(CosmeticKind::Hair);
    d.HatIcons = Icons(CosmeticKind::Hat);
    d.GlassIcons = Icons(CosmeticKind::Glass);
    d.skinTextureSource = [](int id) { return ArtLibrary::SkinTexture(id); };
    return d;
}

DataTexture ShopArt::MakeDataTexture() {
    DataTexture d;
    d.IconCoin = ArtLibrary::Sprite("Coin");
    d.IconCoinLuckyWheel = IfDrawn("CoinHeap");
    d.ListIconSprKey = {ArtLibrary::Sprite("Key"), IfDrawn("KeyEmpty")};
    return d;
}

void ShopArt::InstallPictures() {
    // Set on the class, not on one table, so it applies to every DataTextureSkin.
    DataTextureSkin::SetPictureSource([](const mv::Sprite& s) { return ArtLibrary::WornTexture(s); });
}

void ShopArt::Configure(GameManager& gm) {
    InstallPictures();
    gm.DataTextureSkin = MakeDataTextureSkin();
    gm.DefaultSkin = ArtLibrary::Sprite("Skin0");
    gm.DefaultEye = ArtLibrary::Sprite("Eye0");
    gm.DefaultMouth = ArtLibrary::Sprite("Mouth0");
    gm.DefaultCircle = ArtLibrary::Sprite("Circle0");
}

}  // namespace moonvale
