#pragma once
// The game's procedural art by name: skin, eye and mouth textures and the icon
// sprites, all drawn by code on first use and cached. Icons share one atlas
// texture (128 px cells) so the UI can batch them.
#include <memory>
#include <string>
#include <vector>

#include "content/art/Cosmetics.h"
#include "engine/render/Texture.h"

namespace moonvale {

class ArtLibrary {
public:
    // The atlas is AtlasSize wide and as many rows of cells tall as the icons fill
    // (at most AtlasSize): no texture memory for rows nobody uses.
    static constexpr int AtlasSize = 2048, CellSize = 128;

    // An icon ("HatCrown", "Skin3", "Coin", "Card0"...) as a cell of the atlas; null
    // (with a logged warning) for an unknown name.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
    static std::shared_ptr<mv::Texture> Atlas();
    static const std::vector<std::string>& IconNames();
    static const std::vector<CosmeticEntry>& List(CosmeticKind kind) { return Cosmetics::List(kind); }

    // Textures worn by the figures (ids are clamped to the catalogue).
    static std::shared_ptr<mv::Texture> SkinTexture(int id);
    static std::shared_ptr<mv::Texture> EyeTexture(int id);
    static std::shared_ptr<mv::Texture> MouthTexture(int id);
    // The story figures' skins: "Wolf", "Witch", "Villager0".."Villager3".
    static std::shared_ptr<mv::Texture> StorySkin(const std::string& name);
    // The story faces: "EyeWolf", "EyeSad", "EyeHappy", "MouthWolf", "MouthSad", "MouthHappy".
    static std::shared_ptr<mv::Texture> StoryFace(const std::string& name);
    // A plain white texture for untextured, coloured materials.
    static std::shared_ptr<mv::Texture> White();

    // What a cosmetic sprite puts on a figure: a skin, eye or mouth sprite named
    // like the catalogue gives that texture, any other sprite its own texture.
    static std::shared_ptr<mv::Texture> WornTexture(const mv::Sprite& sprite);

    // Forgets everything drawn (the next use draws it again, identically).
    static void ClearCache();
};

}  // namespace moonvale
