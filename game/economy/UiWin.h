#pragma once
// The win screen: pays the level's coin bonus (Collect), or the bonus times the
// multiplier under the moving bar for a rewarded video, and fills the reward
// bar that grants a cosmetic after a number of wins. One payout a win.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/economy/DataRewardEndGame.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class ForceBar;

class UiWin : public UICanvas {
public:
    // The plain bonus of a win not yet collected: a game closed on the win
    // screen gets it at the next launch.
    static constexpr const char* kPendingKey = "PendingWinReward";
    static constexpr float kCollectDelay = 1.5f;  // seconds until Collect is usable

    mv::Ref<mv::Button> btnCollectGold, btnX3Coin;
    mv::Ref<mv::CanvasGroup> collectGroup;  // fades Collect in
    mv::Ref<mv::Image> iconRewardBg, iconReward, imgProcessReward;
    mv::Ref<mv::Text> txtProcessReward, txtCoin, txtCoinBonus, txtCoinBonusFree, txtCoinReward;
    mv::Ref<ForceBar> forceBar;
    DataRewardEndGame dataRewards;
    mv::Ref<mv::GameObject> objFx;
    int percentReward = 0;
    int tmpPercent = 0;
    int lastPayout = 0;  // coins the last collect or video paid

    int Gold() const { return gold_; }

    void Awake() override;
    void Update() override;

    virtual void Init(int gold);
    virtual void CalculateGold(int gold);
    void SetupRewardEndGame();
    void SetPercentReward(int percent);
    void OnClickBtnNoThank();
    void OnClickBtnX3Coin();
    void OnRewardVideo();
    bool Paid() const { return paid_; }

    // Pays a win's bonus left pending by a run that ended on the win screen.
    static void PayPendingWinReward();
    // Reward popups a completed step has scheduled that have not opened yet.
    static int RewardPopupsDue();

private:
    mv::Routine GoToLobby();
    mv::Routine ShowFxLater();
    mv::Routine ScheduleRating();
    void Pay(int amount, const char* label);
    int gold_ = 0;
    int wonLevel_ = 0;
    int bonus_ = 0;
    bool paid_ = false;
    mv::Tween tweenCoin, collectFade;
};

}  // namespace moonvale
