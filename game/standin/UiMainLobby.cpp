/*
 * Runs the lobby through one shared instance, which Awake sets and the static calls reach. Play
 * opens a session for the current level, hides the lobby and loads the scene; ActiveMainLobby
 * brings the lobby back and returns the camera to its start type. ShowLevel and ShowLevelTitle
 * only record flags.
 */
#include "game/standin/UiMainLobby.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IGameplayManager.h"
#include "game/standin/StandInButton.h"
#include "game/standin/UiController.h"

namespace moonvale {

mv::Ref<UiMainLobby> UiMainLobby::instance;
int UiMainLobby::coolDownGiftCalls = 0;

void UiMainLobby::Awake() {
    instance = this;
    btnHide = MakeStandInButton(&transform(), "btnHide", [this] { OnClickBtnPlay(); });
    btnSkin = MakeStandInButton(&transform(), "btnSkin", [] {
        if (GameManager::Instance && GameManager::Instance->UiController())
            GameManager::Instance->UiController()->OpenShopCharacter();
    });
}

void UiMainLobby::OnClickBtnPlay() {
    GameManager* gm = GameManager::Instance;
    if (gm->UiController()) gm->UiController()->OpenLoading(true);
    // Stays null if the lookup fills nothing; the session then opens with scene 0 beside the
    // current level number.
    Level* level = nullptr;
    IGameLevelManager::Instance->TryGetLevelData(gm->CurrentLevel(), level);
    IGameplayManager::Main->OpenSession({level ? level->IDScene : 0, gm->CurrentLevel()});
    gameObject()->SetActive(false);
    gm->LoadActiveScene();
}

void UiMainLobby::ShowLevel(bool show) {
    if (instance) instance->levelShown = show;
}
void UiMainLobby::ShowLevelTitle(bool show) {
    if (instance) instance->levelTitleShown = show;
}
void UiMainLobby::ShowAniHide() {}

void UiMainLobby::ActiveMainLobby() {
    // Until a lobby has awoken there is nothing to show, so the call does nothing.
    if (!instance) return;
    instance->gameObject()->SetActive(true);
    if (GameManager::Instance && GameManager::Instance->MainCamera())
        GameManager::Instance->MainCamera()->CamType = CameraType::Start;
}

}  // namespace moonvale
