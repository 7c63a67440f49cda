#pragma once
// The pictures of the cosmetics: one icon list per kind, and the body textures of
// the skins (same order as their icons). Filled by the content layer from the art
// library; skin textures are drawn on first use because they are large.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/progress/TypeEquipment.h"

namespace moonvale {

class DataTextureSkin {
public:
    using SpriteList = std::vector<std::shared_ptr<mv::Sprite>>;
    SpriteList SkinIcons, CircleIcons, EyeIcons, MouthIcons, HairIcons, HatIcons, GlassIcons;
    // SkinTexture: drawn when first asked for, by skinTextureSource.
    std::function<std::shared_ptr<mv::Texture>(int)> skinTextureSource;

    // Circle, Skin, Eye, Mouth: the icon at id, or null out of range (and for other kinds).
    std::shared_ptr<mv::Sprite> GetIcon(TypeEquipment kind, int id) const;
    // How many icons GetIcon has for kind (0 for the other kinds).
    int IconCount(TypeEquipment kind) const;
    // Hat, Glass, Hair: the same lookup; null for the other kinds.
    std::shared_ptr<mv::Sprite> GetGift(TypeEquipment kind, int id) const;
    // The body texture of skin id; an id out of range throws std::out_of_range.
    std::shared_ptr<mv::Texture> GetSkin(int id) const;
    int SkinTextureCount() const { return static_cast<int>(SkinIcons.size()); }
    // The icon of any kind with that sprite name, or null.
    std::shared_ptr<mv::Sprite> FindIcon(const std::string& name) const;

    // What a cosmetic sprite puts on a figure (a skin icon gives its body texture,
    // an eye or mouth icon its face picture). The content layer installs the
    // source; without one, or for a sprite it does not know, the sprite's own texture.
    using PictureSource = std::function<std::shared_ptr<mv::Texture>(const mv::Sprite&)>;
    static void SetPictureSource(PictureSource source);
    static std::shared_ptr<mv::Texture> PictureOf(const mv::Sprite* sprite);

private:
    static std::shared_ptr<mv::Sprite> At(const SpriteList& list, int id);
    const SpriteList* IconsOf(TypeEquipment kind) const;
    mutable std::vector<std::shared_ptr<mv::Texture>> skinTextures_;
};

}  // namespace moonvale
