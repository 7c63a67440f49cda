/*
 * Runs the chest popup. Init resets the round and hands the chests one shared prize; a click then
 * spends a key, pays, and has SetLayoutKey redraw keys and buttons from the wallet. Chests hold no
 * outcome in advance: Open decides from the popup's NumberWatchVideo and IsOpenPrize, so the prize
 * goes to whichever chest is opened first after a video. The lobby offer waits for a due reward
 * popup, because that popup and the prize chest advance the same stored reward bar index.
 */
#include "game/economy/PopupChestKey.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/shop/Wardrobe.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiWin.h"
#include "game/services/AdCallback.h"

namespace moonvale {
namespace {

PlayerDataManager* Store() { return PlayerDataManager::Instance; }
Profile* Wallet() { return GameManager::Instance ? GameManager::Instance->Profile() : nullptr; }
// Without a wallet the count is 0, so chests refuse to open and OfferInLobby does nothing.
int Keys() { return Wallet() ? Wallet()->GetKey() : 0; }

template <class T>
void Shown(const mv::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// A GameObject is switched directly, while the template above goes through a component's
// gameObject(). Both skip a null reference, so a scene may leave widgets unset.
void Shown(const mv::Ref<mv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

UiController* Controller() { return GameManager::Instance ? GameManager::Instance->UiController() : nullptr; }

void Sound(void (SoundManager::*play)()) {
    if (auto* s = SoundManager::Instance()) (s->*play)();
}

void Message(const std::string& text) {
    if (auto* popup = PopupDialogCanvas::Instance()) popup->Show(text);
}

bool Owned(const RewardEndGame& r) { return Store() && Store()->GetUnlockSkin(r.Type, r.Id); }

// An owned prize is drawn as a coin because Open pays its NumberCoinReplace instead of the item.
std::shared_ptr<mv::Sprite> PrizeIcon(const RewardEndGame& r) {
    if (Owned(r)) return Store() ? Store()->DataTexture.IconCoin : nullptr;
    return GameManager::Instance ? GameManager::Instance->DataTextureSkin.GetIcon(r.Type, r.Id) : nullptr;
}

void ShowIcon(const mv::Ref<mv::Image>& img, std::shared_ptr<mv::Sprite> sprite) {
    if (!img) return;
    img->sprite = std::move(sprite);
    img->SetNativeSize();
    img->gameObject()->SetActive(true);
}

}  // namespace

void ItemChest::Awake() {
    if (btnChest) btnChest->onClick.AddListener([this] { OnClickBtnChest(); });
}

// Keeps the popup because Open reads and changes its shared round state. The prize is stored in
// every chest, but only one of them will pay it.
void ItemChest::Init(PopupChestKey* popup, const RewardEndGame& reward) {
    popupChestKey = popup;
    _reward = reward;
    Shown(btnChest, true);
    Shown(objRewardCoin, false);
    Shown(txtAmountCoin, false);
    Shown(imgIconReward, false);
    IsOpenPrize = false;
}

void ItemChest::OnClickBtnChest() {
    PopupChestKey* popup = popupChestKey.get();
    // The button is hidden before paying, so a repeated click on an opened chest stops here and
    // spends no second key.
    if (!popup || !btnChest || !btnChest->gameObject()->activeSelf()) return;
    if (Keys() <= 0) {
        Message("Not Enough Key");
        return;
    }
    Sound(&SoundManager::PlaySoundReward);
    Shown(btnChest, false);
    // The key spent and what the chest pays (coins, or the prize and the reward bar's
    // next step) land in one write.
    mv::PlayerPrefs::Together([&] { Open(popup); });
    // Runs after the key is spent, since the layout is drawn from the wallet's count: the last
    // key's chest is what brings up the video button.
    popup->SetLayoutKey();
}

// Example: opened with 3 keys, three chests pay coins. One video sets NumberWatchVideo to 1, the
// next chest pays the prize and sets IsOpenPrize, and later chests pay coins again, even after a
// second video.
void ItemChest::Open(PopupChestKey* popup) {
    if (popup->NumberWatchVideo <= 0 || popup->IsOpenPrize) {
        const int amount = mv::Random::Range(100, 250);
        Shown(objRewardCoin, true);
        Shown(txtAmountCoin, true);
        if (txtAmountCoin) txtAmountCoin->SetText("+" + std::to_string(amount));
        Shown(imgIconReward, false);
        if (Wallet()) Wallet()->AddGold(amount, "video_reward_chest_key");
    } else {
        Shown(objRewardCoin, false);
        // The popup's flag ends the prize for this round; the chest's own flag marks which one
        // held it.
        popup->IsOpenPrize = IsOpenPrize = true;
        if (Owned(_reward)) {
            ShowIcon(imgIconReward, Store() ? Store()->DataTexture.IconCoin : nullptr);
            Shown(txtAmountCoin, true);
            if (txtAmountCoin) txtAmountCoin->SetText("+" + std::to_string(_reward.NumberCoinReplace));
            if (Wallet()) Wallet()->AddGold(_reward.NumberCoinReplace, "video_reward_chest_key");
        } else {
            Shown(txtAmountCoin, false);
            // The icon is picked before the unlock, because PrizeIcon turns to the coin for an
            // item already owned.
            ShowIcon(imgIconReward, PrizeIcon(_reward));
            Wardrobe::Unlock(_reward.Type, _reward.Id);
        }
        // May step past the last entry; CurrentPrize brings the index back to 0 when it is next
        // read.
        if (Store()) Store()->SetCurrentIndexRewardEndGame(Store()->GetCurrentIndexRewardEndGame() + 1);
    }
    if (Wallet()) Wallet()->AddKey(-1, "video_reward_chest_key");
}

void PopupChestKey::Awake() {
    if (btnVideo) btnVideo->onClick.AddListener([this] { OnClickBtnVideo(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickBtnClose(); });
    if (btnDone) btnDone->onClick.AddListener([this] { OnClickBtnDone(); });
    // A function set before Awake is kept, so the video source can be replaced.
    if (!showAdsReward) showAdsReward = MevaltAdManager::ShowAdsReward;
}

void PopupChestKey::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    // isShow is read after the base call has handled the change, so the lobby is reactivated on
    // closing only.
    if (!isShow && GameManager::Instance && GameManager::Instance->UiController())
        if (auto* lobby = GameManager::Instance->UiController()->UiMainLobby.get()) lobby->ActiveMainLobby();
}

// Starts a round without touching the wallet. It lights every key icon whatever the count; the
// first chest opened corrects them through SetLayoutKey.
void PopupChestKey::Init(const RewardEndGame& prize) {
    Sound(&SoundManager::PlaySoundReward);
    IsOpenPrize = false;
    Shown(btnDone, false);
    reward = prize;
    NumberWatchVideo = 0;
    Shown(btnVideo, false);
    for (auto& key : listKey) Shown(key, true);
    ShowIcon(imgIconReward, PrizeIcon(reward));
    for (auto& chest : listChest)
        if (chest) chest->Init(this, reward);
}

void PopupChestKey::SetLayoutKey() {
    for (auto& key : listKey) Shown(key, false);
    const int keys = Keys();
    if (keys <= 0) Shown(btnVideo, true);
    // The wallet may hold more keys than there are icons: with three icons, 5 keys light three and
    // 2 keys light the first two.
    const int shown = std::min<int>(std::max(keys, 0), static_cast<int>(listKey.size()));
    for (int i = 0; i < shown; ++i) Shown(listKey[i], true);
    // Must follow the empty-wallet check above, as it overrides it: after the second video the
    // Done button replaces the video button even at 0 keys.
    if (NumberWatchVideo > 1) {
        Shown(btnDone, true);
        Shown(btnVideo, false);
    }
}

void PopupChestKey::OnClickBtnVideo() {
    const RewardAdStatus status = showAdsReward(ForOwner(this, &PopupChestKey::OnRewardedVideo), "video_reward_chest_key", true);
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) Message("No Video!");
    else if (status == RewardAdStatus::NoInternet) Message("No Internet!");
    Sound(&SoundManager::PlaySoundButton);
}

void PopupChestKey::OnRewardedVideo() {
    // A reward that arrives after the popup closed adds no keys and does not count as a video.
    if (!isShow) return;
    if (Wallet()) Wallet()->AddKey(3, "video_reward_chest_key");
    for (auto& key : listKey) Shown(key, true);
    NumberWatchVideo += 1;
    Shown(btnVideo, false);
}

// Fills prize only when it returns true. An index outside the steps is also stored back as 0: with
// 5 steps, a stored 5 gives the first step, and the next advance goes to 1.
bool PopupChestKey::CurrentPrize(RewardEndGame& prize) {
    auto* ui = Controller();
    if (!ui || !ui->UiWin || !Store() || ui->UiWin->dataRewards.Datas.empty()) return false;
    const auto& steps = ui->UiWin->dataRewards.Datas;
    int index = Store()->GetCurrentIndexRewardEndGame();
    if (index < 0 || index >= static_cast<int>(steps.size())) {
        index = 0;
        Store()->SetCurrentIndexRewardEndGame(0);
    }
    prize = steps[index];
    return true;
}

namespace {
// The due count covers the delay before the popup opens and IsShow covers the time it is open, so
// a waiter does not slip through during that second.
bool RewardPopupAhead() {
    auto* ui = Controller();
    return UiWin::RewardPopupsDue() > 0 || (ui && ui->PopupRewardEndGame && ui->PopupRewardEndGame->IsShow());
}

// Checks everything again, since keys, screens and the bar's index may have changed during the
// wait. The prize is read last, after the reward popup's answer has moved the bar.
void OpenChestsInLobby() {
    auto* ui = Controller();
    if (!ui || !ui->popupChestKey || ui->popupChestKey->IsShow() || Keys() < PopupChestKey::kKeysToOpen) return;
    if (!ui->UiMainLobby || !ui->UiMainLobby->IsShow()) return;  // the player has moved on
    RewardEndGame prize;
    if (PopupChestKey::CurrentPrize(prize)) ui->OpenPopupChestKey(prize);
}

mv::Routine OpenChestsAfterReward() {
    co_await mv::WaitWhile(RewardPopupAhead);
    OpenChestsInLobby();
}
}  // namespace

void PopupChestKey::OfferInLobby() {
    if (Keys() < kKeysToOpen) return;
    if (!RewardPopupAhead()) return OpenChestsInLobby();
    // The game manager runs the wait because this function is static and has no popup instance to
    // run it on.
    if (GameManager::Instance) GameManager::Instance->StartCoroutine(OpenChestsAfterReward());
}

void PopupChestKey::OnClickBtnClose() {
    // Takes away exactly the current count, leaving 0. Done closes without this step.
    if (Wallet()) Wallet()->AddKey(-Keys(), "video_reward_chest_key");
    Show(false, false);
    Sound(&SoundManager::PlaySoundButton);
}

void PopupChestKey::OnClickBtnDone() {
    Show(false, false);
    Sound(&SoundManager::PlaySoundButton);
}

}  // namespace moonvale
