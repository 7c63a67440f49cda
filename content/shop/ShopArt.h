#pragma once
// Fills the shop's picture tables from the procedural art library.
#include "game/shop/DataTexture.h"
#include "game/shop/DataTextureSkin.h"

namespace moonvale {

class GameManager;

class ShopArt {
public:
    // Every catalogue icon by kind, skins' body textures drawn on first use.
    static DataTextureSkin MakeDataTextureSkin();
    static DataTexture MakeDataTexture();
    // Makes sprites resolve to the art library's worn textures (idempotent).
    static void InstallPictures();
    // The controller's picture tables and default look.
    static void Configure(GameManager& gm);
};

}  // namespace moonvale
