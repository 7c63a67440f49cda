#pragma once
// Stand-in UI controller: a loading object and the tutorial line, and the real
// verdict and end-of-level screens, which the main scene hands it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/RewardEndGame.h"

namespace moonvale {

class UITutorial;
class UiWin;
class UiLose;
class PopupRewardEndGame;
class RoundAskUI;
class X_Ray;
class ShopCharacter;

class UiController : public mv::Component {
public:
    mv::Ref<UITutorial> uiTutorial;
    mv::Ref<mv::GameObject> loading;
    mv::Ref<moonvale::UiWin> uiWin;
    mv::Ref<moonvale::UiLose> uiLose;
    mv::Ref<moonvale::RoundAskUI> roundAsk;
    mv::Ref<moonvale::X_Ray> xRay;
    mv::Ref<moonvale::PopupRewardEndGame> popupReward;
    mv::Ref<moonvale::ShopCharacter> ShopCharacter;

    void Awake() override;
    void Init();
    void OpenShopCharacter();
    void OpenLoading(bool show);
    void OpenRoundAsk();
    void OpenX_Ray();
    void OpenUiWin();
    void OpenUiLose();
    // Ignored while the popup is open, so two completed steps cannot stack.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
};

}  // namespace moonvale
