/*
 * Looks cosmetic pictures up by kind and id, with lists for shop icons and for gifts kept apart so
 * that each lookup answers null for the other's kinds. Body textures are made on demand and kept,
 * and a replaceable static source decides what a sprite looks like when worn.
 */
#include "game/shop/DataTextureSkin.h"

#include <stdexcept>
#include <string>

namespace moonvale {

std::shared_ptr<mv::Sprite> DataTextureSkin::At(const SpriteList& list, int id) {
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)] : nullptr;
}

const DataTextureSkin::SpriteList* DataTextureSkin::IconsOf(TypeEquipment kind) const {
    switch (kind) {
        case TypeEquipment::Circle: return &CircleIcons;
        case TypeEquipment::Skin: return &SkinIcons;
        case TypeEquipment::Eye: return &EyeIcons;
        case TypeEquipment::Mouth: return &MouthIcons;
        default: return nullptr;
    }
}

std::shared_ptr<mv::Sprite> DataTextureSkin::GetIcon(TypeEquipment kind, int id) const {
    const SpriteList* list = IconsOf(kind);
    return list ? At(*list, id) : nullptr;
}

int DataTextureSkin::IconCount(TypeEquipment kind) const {
    const SpriteList* list = IconsOf(kind);
    return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<mv::Sprite> DataTextureSkin::GetGift(TypeEquipment kind, int id) const {
    switch (kind) {
        case TypeEquipment::Hat: return At(HatIcons, id);
        case TypeEquipment::Glass: return At(GlassIcons, id);
        case TypeEquipment::Hair: return At(HairIcons, id);
        default: return nullptr;
    }
}

std::shared_ptr<mv::Texture> DataTextureSkin::GetSkin(int id) const {
    if (id < 0 || id >= SkinTextureCount() || !skinTextureSource)
        throw std::out_of_range("skin texture " + std::to_string(id) + " of " + std::to_string(SkinTextureCount()));
    // The cache grows to match the icon list, so the id checked above is also a valid index here.
    if (skinTextures_.size() < SkinIcons.size()) skinTextures_.resize(SkinIcons.size());
    auto& t = skinTextures_[static_cast<size_t>(id)];
    // A null from the source isn't remembered as an answer; the next call for that id asks again.
    if (!t) t = skinTextureSource(id);
    return t;
}

// Lists are searched in the order written, so if a skin and a hat share a name, the skin's icon is
// returned.
std::shared_ptr<mv::Sprite> DataTextureSkin::FindIcon(const std::string& name) const {
    for (const SpriteList* list : {&SkinIcons, &CircleIcons, &EyeIcons, &MouthIcons, &HairIcons, &HatIcons, &GlassIcons})
        for (const auto& s : *list)
            if (s && s->name == name) return s;
    return nullptr;
}

namespace {
DataTextureSkin::PictureSource& Source() {
    // A static inside the function is built on first use, so the source can be installed
    // regardless of the order in which other statics start up.
    static DataTextureSkin::PictureSource source;
    return source;
}
}  // namespace

void DataTextureSkin::SetPictureSource(PictureSource source) { Source() = std::move(source); }

std::shared_ptr<mv::Texture> DataTextureSkin::PictureOf(const mv::Sprite* sprite) {
    if (!sprite) return nullptr;
    if (Source())
        if (auto t = Source()(*sprite)) return t;
    // Reached both when no source is installed and when the source returns null for this sprite.
    return sprite->texture;
}

}  // namespace moonvale
