#pragma once
// The reward popup: offers a cosmetic (or coins) for a video after the reward
// bar fills (END_GAME mode), or hands out a wheel or gift prize (LUCKY_WHEEL).
#include "engine/core/Component.h"
#include "game/ui/UICanvas.h"
#include "engine/core/Object.h"
#include "game/economy/RewardEndGame.h"

namespace mv {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class PopupRewardEndGame : public UICanvas {
public:
    mv::Ref<mv::Image> imgIcon;
    mv::Ref<mv::Button> btnVideo, btnClose, btnClaim;
    mv::Ref<mv::Text> txtCoinReplace;
    RewardEndGame _reward;
    mv::Ref<mv::GameObject> objParentRewards;
    mv::Ref<mv::GameObject> panel;  // what the opening animation scales in
    TypeDialogReward mode = TypeDialogReward::END_GAME;
    // The lobby gift's item: its Claim starts the gift's wait (a wheel prize's does not).
    // Init clears it; the gift sets it once the popup is open.
    bool startsGiftWait = false;

    void Awake() override;
    void OnBackPressed() override;

    void Init(const RewardEndGame& reward, TypeDialogReward type);
    void OnClickBtnClaim();
    void OnClickBtnVideo();
    void OnClickBtnClose();
    void OnRewardedVideo();
    static void SetupNextReward();
    void ActiveReward();
    // Pays the offered reward: the item (and wears it), or its coins.
    void Grant();
};

}  // namespace moonvale
