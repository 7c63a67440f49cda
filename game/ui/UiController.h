#pragma once
// Holds the main screens and opens them; other parts of the game open screens
// through it (GameManager::Instance->uiController). It also answers the back
// key: a full-screen ad and the waiting overlay swallow it, then the message
// popup closes, then the topmost shown screen that closes on back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class GameObject;
}

namespace moonvale {

class UiMainLobby;
class UiLose;
class UiWin;
class ShopCharacter;
class X_Ray;
class RoundAskUI;
class UITutorial;
class UISetting;
class PopupGDPR;
class MapUI;
class PopupRewardEndGame;
class LuckyWheel;
class PopupChestKey;
class UICanvas;
struct RewardEndGame;
enum class TypeDialogReward : int32_t;

class UiController : public mv::Component {
public:
    mv::Ref<moonvale::UiMainLobby> UiMainLobby;
    mv::Ref<moonvale::UiLose> UiLose;
    mv::Ref<moonvale::UiWin> UiWin;
    mv::Ref<moonvale::ShopCharacter> ShopCharacter;
    mv::Ref<moonvale::X_Ray> x_RayUI;
    mv::Ref<moonvale::RoundAskUI> roundAskUI;
    mv::Ref<moonvale::UITutorial> uITutorial;
    mv::Ref<moonvale::UISetting> uISetting;
    mv::Ref<moonvale::PopupGDPR> popupGDPR;
    mv::Ref<moonvale::MapUI> mapUI;
    mv::Ref<mv::GameObject> Loading;
    mv::Ref<moonvale::PopupRewardEndGame> PopupRewardEndGame;
    mv::Ref<moonvale::LuckyWheel> luckyWheel;
    mv::Ref<moonvale::PopupChestKey> popupChestKey;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void OpenUiWin();
    void OpenUiLose();
    // Opens the reward popup with this reward; false (and nothing opens) while it is already open.
    bool OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    void OpenShopCharacter();
    void OpenX_Ray();
    void OpenRoundAsk();
    void OpenSetting();
    void OpenLoading(bool isLoading);
    // Shows the lucky wheel (its Init runs on showing).
    void OpenLuckyWheel();
    // Shows the key chests with this prize.
    void OpenPopupChestKey(const RewardEndGame& prize);

    // The platform's back key (Esc on desktop, the driver's "back").
    void OnBackKey();
    // The topmost shown screen that the back key closes, or null.
    static UICanvas* TopmostClosable();

private:
    int backListener_ = 0;
};

}  // namespace moonvale
