#pragma once
// The player's figure in the lobby: every frame it wears the look the game
// controller holds for the player, so a change shows in the same frame.
#include "engine/core/Component.h"
#include "game/shop/RigRenderers.h"

namespace moonvale {

class ModelLobby : public mv::Component {
public:
    RigRenderers rig;  // HandLeft, Body, HandRight, LegLeft, LegRight, Head
    ObjectList Hat, Hair, Glass;
    mv::Ref<mv::GameObject> Text;  // optional label above the figure

    void SetSkinModel(const std::shared_ptr<mv::Texture>& texture) { rig.SetSkin(texture); }
    void SetEyeModel(const std::shared_ptr<mv::Texture>& texture) { rig.SetEye(texture); }
    void SetMouthModel(const std::shared_ptr<mv::Texture>& texture) { rig.SetMouth(texture); }
    // Shows the hat, hair and glasses the controller names (none when unset).
    void SetActive();

    void Start() override;
    void Update() override;
};

}  // namespace moonvale
