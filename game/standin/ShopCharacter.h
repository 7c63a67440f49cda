#pragma once
// Stand-in shop screen until the skin shop is built: it opens from the lobby
// and its close button (or the back key) returns there.
#include "engine/core/Object.h"
#include "game/shop/DataTextureSkin.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
}

namespace moonvale {

class PlayerDataManager;

class ShopCharacter : public UICanvas {
public:
    mv::Ref<mv::Button> btnClose;
    PlayerDataManager* source = nullptr;

    ShopCharacter() { closesOnBack = true; }
    void Awake() override;
    void Configure(PlayerDataManager* store, const DataTextureSkin& textures);
    void OnBackPressed() override;
};

}  // namespace moonvale
