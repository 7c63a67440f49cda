#pragma once
// Stand-in lobby screen: the Play button (btnHide) and the calls the game
// controller makes on the lobby.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace moonvale {

class UiMainLobby : public mv::Component {
public:
    static mv::Ref<UiMainLobby> instance;
    static int coolDownGiftCalls;  // counted: the controller calls it every frame

    mv::Ref<mv::GameObject> btnHide, btnSkin;
    bool levelShown = false, levelTitleShown = false;

    void Awake() override;
    void OnClickBtnPlay();

    static void CoolDownGift() { ++coolDownGiftCalls; }
    static void ShowLevel(bool show);
    static void ShowLevelTitle(bool show);
    static void ShowAniHide();
    static void ActiveMainLobby();
    // The lobby's tutorial routines the line-up starts (the real lobby animates them).
    static void InitTut() {}
    static mv::Routine EndTut() { co_return; }
};

}  // namespace moonvale
