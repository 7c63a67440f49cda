/*
 * Opens and closes the shop screen, handing control back to the main lobby on the way out.
 */
#include "game/standin/ShopCharacter.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace moonvale {

void ShopCharacter::Awake() {
    if (btnClose) btnClose->onClick.AddListener([this] { OnBackPressed(); });
}

// Keeps only the store pointer, without owning it; the textures are ignored.
void ShopCharacter::Configure(PlayerDataManager* store, const DataTextureSkin&) { source = store; }

void ShopCharacter::OnBackPressed() {
    Show(false, true);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    GameManager* gm = GameManager::Instance;
    // Each link may be missing, in which case the screen just closes.
    if (gm && gm->UiController() && gm->UiController()->UiMainLobby) gm->UiController()->UiMainLobby->ActiveMainLobby();
}

}  // namespace moonvale
