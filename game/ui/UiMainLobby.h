#pragma once
// The lobby screen: the day counter, the keys, Play, the shop, the settings and
// the gift button, over the 3D village. Its level captions (the day pill and the
// role question) live outside its object, so they show while it is hidden.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/economy/GiftCooldown.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

struct Level;
class ModelLobby;

class UiMainLobby : public UICanvas {
public:
    mv::Ref<mv::Button> btnHide, btnSkin, btnSetting, btnGift;
    mv::Ref<mv::Image> btnPlay;
    mv::Ref<mv::GameObject> Hand, Tut, CurrentLevel, TitleLevel, MapImage, GiftBtnOff;
    std::vector<mv::Ref<mv::Image>> listImgKeys;
    mv::Ref<mv::Text> txtTitleLevel, currentLevel, currentLevelLobby, cooldown;
    // The village behind the lobby, shown while the lobby is, and the player's
    // figure in it, dressed from the game's look on every Init.
    mv::Ref<mv::GameObject> LobbyStage;
    mv::Ref<moonvale::ModelLobby> modelLobby;
    std::vector<mv::Ref<ModelLobby_mini>> models;  // the village's extras: they set off again on opening
    bool ShowTut = false;
    bool isFistOpen = false;
    float timeRemaining = 0.f;

    // Counted, so the controller's every-frame call can be checked.
    static int coolDownGiftCalls;
    // The gift's 600 s wait, read from its stored stamp (see GiftCooldown).
    GiftCooldown giftWait;

    UiMainLobby();
    mv::Button* BtnPlay() const { return btnHide.get(); }

    void Awake() override;
    void Show(bool _isShown, bool isHideMain) override;
    void ActiveMainLobby();
    void Init();
    void Hide();
    void ShowAniHide();
    void ShowLevel(bool show);
    void ShowLevelLobby(bool show);
    // The captions naming the last level ("Day N", its title) from the profile; false without its record.
    bool RefreshLevelTexts();
    void ShowLevelTitle(bool show);
    void InitTut();
    mv::Routine EndTut();
    void ClickItem();
    void TurnOffTut();
    void SetLayoutKey();

    void OnClickBtnPlay();
    void OnClickShopSkin();
    void OnClickBtnSetting();
    void OnClickBtnGift();
    void OnClickMap();
    void OnRewardGift();
    // Whether the gift is offered: never taken, or its wait is over.
    bool IsShowGift();
    // Every frame, from the game controller, whichever screen is shown: the
    // countdown text, and the gift button back once the wait is over.
    static void CoolDownGift();
    void CoolDownGiftStep();

private:
    bool consentAsked_ = false;  // once per launch, at the first lobby
    void SetGiftState();
    // The record of the profile's last level; null (logged) when the catalogue lacks it.
    const Level* LastLevelRecord() const;
};

}  // namespace moonvale
