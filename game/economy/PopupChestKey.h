#pragma once
// The key chests: nine closed chests, opened with keys. Without a video every
// chest pays a few coins; after a video (3 keys) the next chest opened holds
// the prize. At most two videos an opening; closing forfeits the keys left.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/economy/RewardEndGame.h"
#include "game/services/MevaltAdManager.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class PopupChestKey;

class ItemChest : public mv::Component {
public:
    mv::Ref<mv::Button> btnChest;
    mv::Ref<mv::Image> imgIconReward;
    mv::Ref<mv::GameObject> objRewardCoin;
    mv::Ref<mv::Text> txtAmountCoin;
    mv::Ref<PopupChestKey> popupChestKey;
    RewardEndGame _reward;
    bool IsOpenPrize = false;

    void Awake() override;
    void Init(PopupChestKey* popup, const RewardEndGame& reward);
    void OnClickBtnChest();

private:
    // Pays this chest and spends its key (one write, with the caller's group).
    void Open(PopupChestKey* popup);
};

class PopupChestKey : public UICanvas {
public:
    std::vector<mv::Ref<ItemChest>> listChest;
    std::vector<mv::Ref<mv::Image>> listKey;
    mv::Ref<mv::Image> imgIconReward;
    mv::Ref<mv::Button> btnVideo, btnClose, btnDone;
    RewardEndGame reward;
    int NumberWatchVideo = 0;
    bool IsOpenPrize = false;

    // How a rewarded video is asked for (the ad manager, unless set).
    std::function<RewardAdStatus(std::function<void()>, const std::string&, bool)> showAdsReward;

    PopupChestKey() { closesOnBack = false; }
    void Awake() override;
    void Show(bool _isShown, bool isHideMain) override;
    void Init(const RewardEndGame& prize);
    void SetLayoutKey();
    void OnClickBtnVideo();
    void OnClickBtnClose();
    void OnClickBtnDone();
    void OnRewardedVideo();

    // Keys that open the chests.
    static constexpr int kKeysToOpen = 3;
    // Back in the lobby after a win: with kKeysToOpen keys or more the chests
    // open, the reward bar's current step as the prize (an index past the end
    // counts as the first step, as on the win screen); after the reward popup
    // a win opens, if one is due, so the prize is the step it leaves current.
    static void OfferInLobby();
    // The reward bar's current step, wrapped; false when the bar has no steps.
    static bool CurrentPrize(RewardEndGame& prize);
};

}  // namespace moonvale
