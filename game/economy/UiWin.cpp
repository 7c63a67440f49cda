/*
 * Shows a win, advances the reward bar and pays the win once. Init stores the plain bonus under
 * kPendingKey before anything can be collected; Collect and the video both end in Pay, which sets
 * paid_ and removes that key along with the payout, then GoToLobby leaves the screen and raises
 * the level. If the run ends before Pay, PayPendingWinReward finds the key and settles the bonus.
 * A filled bar schedules its popup outside this screen, and RewardPopupsDue lets other screens
 * wait for it.
 */
#include "game/economy/UiWin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/ArtCatalog.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenCalls.h"
#include "game/economy/ForceBar.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/MevaltDataLevel.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/services/ZephalRemoteConfig.h"
#include "game/services/MevaltAdManager.h"
#include "game/ui/PopupRateGame.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"

namespace moonvale {
namespace {

std::string Plus(int n) { return "+" + std::to_string(n); }

std::shared_ptr<mv::Sprite> ItemIcon(TypeEquipment type, int id) {
    return GameManager::Instance ? GameManager::Instance->DataTextureSkin.GetIcon(type, id) : nullptr;
}

// Shared by all scheduled popups and read through RewardPopupsDue.
int rewardPopupsDue = 0;
// Counts a scheduled reward popup for as long as its routine lives.
struct DueToken {
    DueToken() { ++rewardPopupsDue; }
    // Copies must count too, since a coroutine copies its parameters into its frame: the argument
    // makes 1, the frame's copy 2, the argument's end 1, the routine's end 0. A default copy would
    // skip the increment but still run the destructor, driving the count below zero.
    DueToken(const DueToken&) : DueToken() {}
    ~DueToken() { --rewardPopupsDue; }
};

// Takes the step by value because the routine outlives the caller, which only holds a reference
// into dataRewards. The token is unused in the body; it lives in the frame until after the opening
// call.
mv::Routine OpenPopupLater(RewardEndGame step, DueToken) {
    co_await mv::Wait(1.f);
    if (GameManager::Instance && GameManager::Instance->UiController())
        GameManager::Instance->UiController()->OpenPopupReward(step, TypeDialogReward::END_GAME);
}

}  // namespace

void UiWin::Awake() {
    if (btnCollectGold) btnCollectGold->onClick.AddListener([this] { OnClickBtnNoThank(); });
    if (btnX3Coin) btnX3Coin->onClick.AddListener([this] { OnClickBtnX3Coin(); });
}


void UiWin::CalculateGold(int gold) { gold_ = gold; }

// Call once per win: it counts the win on the reward bar and records a new pending bonus. Two
// amounts are kept apart: Collect pays bonus_, the level's MoneyBonus or gold if the level has no
// data, while the video pays gold_ times the force bar's value.
void UiWin::Init(int gold) {
    OpenLoadingOverlay(false);
    wonLevel_ = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 0;
    Level* level = nullptr;
    bonus_ = IGameLevelManager::Instance && IGameLevelManager::Instance->TryGetLevelData(wonLevel_, level)
                 ? level->MoneyBonus
                 : gold;
    paid_ = false;
    lastPayout = 0;
    // Stored before the buttons work, so a run that ends on this screen still owes the player the
    // plain bonus.
    mv::PlayerPrefs::SetInt(kPendingKey, bonus_);
    if (objFx) objFx->SetActive(false);
    CalculateGold(gold);
    if (txtCoin) txtCoin->SetText("COLLECT " + std::to_string(bonus_));
    if (btnX3Coin) {
        btnX3Coin->gameObject()->SetActive(true);
        btnX3Coin->SetInteractable(true);
    }
    if (btnCollectGold) btnCollectGold->SetInteractable(false);
    SetupRewardEndGame();
    StartCoroutine(ScheduleRating());
    StartCoroutine(ShowFxLater());
    if (btnX3Coin && btnX3Coin->transform().childCount() >= 2) {
        btnX3Coin->transform().GetChild(0)->gameObject()->SetActive(true);
        btnX3Coin->transform().GetChild(1)->gameObject()->SetActive(false);
    }
    if (btnCollectGold) {
        btnCollectGold->gameObject()->SetActive(true);
        // Collect fades in and becomes usable once the video offer has been seen.
        if (collectGroup) {
            collectGroup->alpha = 0.f;
            mv::CanvasGroup* g = collectGroup.get();
            // A fade left from an earlier win would write the same alpha and could enable Collect
            // too early.
            collectFade.Kill();
            // The delay is shortened by the fade's own 0.5 s, so Collect becomes usable
            // kCollectDelay seconds after Init.
            collectFade = mv::Tweens::To<float>(
                              g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.f, 0.5f)
                              .SetDelay(kCollectDelay - 0.5f)
                              .OnComplete([this] {
                                  // The video may have paid while the fade ran; Collect must then
                                  // stay disabled.
                                  if (!paid_ && btnCollectGold) btnCollectGold->SetInteractable(true);
                              });
        }
    }
}

// Schedules the rating popup once per install data: with the default threshold of 4, display level
// 3 does nothing and level 4 asks. Without a level record the level counts as 1.
mv::Routine UiWin::ScheduleRating() {
    const int threshold = ZephalRemoteConfig::GetIntConfig("config_show_rate_game", 4);
    const auto* record = GameManager::Instance ? GameManager::Instance->DataLevel() : nullptr;
    const int display = record ? record->DisplayLevel() : 1;
    if (mv::PlayerPrefs::GetInt("showRate", 0) != 0 || display < threshold) co_return;
    // Set before the wait, so another win within that half second cannot schedule it again.
    mv::PlayerPrefs::SetInt("showRate", 1);
    co_await mv::Wait(0.5f);
    if (PopupRateGame* popup = PopupRateGame::Instance()) popup->Show();
}

mv::Routine UiWin::ShowFxLater() {
    co_await mv::Wait(0.5f);
    if (objFx) objFx->SetActive(true);
}

// Each call adds a win to the bar, so it must run once per win. Without a store or any steps the
// bar is left untouched.
void UiWin::SetupRewardEndGame() {
    auto* store = PlayerDataManager::Instance;
    if (txtCoinReward) txtCoinReward->gameObject()->SetActive(false);
    if (!store || dataRewards.Datas.empty()) return;
    int index = store->GetCurrentIndexRewardEndGame();
    // The index is only ever advanced by one elsewhere, so passing the last step is normal and
    // restarts the bar at the first.
    if (index < 0 || index >= static_cast<int>(dataRewards.Datas.size())) {
        index = 0;
        store->SetCurrentIndexRewardEndGame(0);
    }
    const RewardEndGame& step = dataRewards.Datas[index];
    std::shared_ptr<mv::Sprite> sprite;
    if (step.PaysCoinsOnly() || store->GetUnlockSkin(step.Type, step.Id)) {
        sprite = ArtCatalog::Sprite("Coin");
        if (txtCoinReward) {
            txtCoinReward->SetText(Plus(step.NumberCoinReplace));
            txtCoinReward->gameObject()->SetActive(true);
        }
    } else {
        sprite = ItemIcon(step.Type, step.Id);
    }
    for (auto* image : {iconReward.get(), iconRewardBg.get()})
        if (image) image->sprite = sprite;
    // A full bar stays full until its popup is answered (the video or "no, thanks"
    // starts the next count): a run that ends while the offer shows keeps it for the next win.
    const int wins = std::min(store->GetProcessReceiveRewardEndGame() + 1, step.NumberWin);
    store->SetProcessReceiveRewardEndGame(wins);
    if (wins >= step.NumberWin) {
        // Owned by the game controller, not this screen: the popup opens even if
        // the win screen is closed within the second.
        if (GameManager::Instance) GameManager::Instance->StartCoroutine(OpenPopupLater(step, DueToken{}));
    }
    const float target = static_cast<float>(wins) / static_cast<float>(step.NumberWin);
    for (auto* image : {imgProcessReward.get(), iconReward.get()}) {
        if (!image) continue;
        image->fillAmount = 0.f;
        // Drops the fill still running from an earlier call, which would write the same
        // fillAmount.
        mv::Tweens::Kill(image);
        mv::Tweens::To<float>(
            image, [image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; },
            std::min(target, 1.f), 1.f);
    }
    // The fraction is cut, not rounded: 1 win of 3 shows 33% and 2 of 3 show 66%.
    percentReward = static_cast<int>(target * 100.f);
    SetPercentReward(percentReward);
}

void UiWin::SetPercentReward(int percent) {
    // Counts from the percentage the last win left on screen (down from 100
    // after a completed step), while the fills always start empty.
    tweenCoin.Kill();
    // Keeps tmpPercent in step with the text, so a count that is interrupted resumes from the
    // number on screen.
    auto write = [this](int value) {
        tmpPercent = value;
        if (txtProcessReward) txtProcessReward->SetText(std::to_string(value) + "%");
    };
    tweenCoin = mv::Tweens::Counter(this, tmpPercent, percent, 1.f, write).OnComplete([this, write] {
        write(percentReward);
    });
}

// Shows the video's offer live as the force bar moves: gold 50 at value 3 reads "+150", the
// product OnRewardVideo pays.
void UiWin::Update() {
    if (!forceBar) return;
    const std::string bonus = Plus(forceBar->GetValue() * gold_);
    for (auto* t : {txtCoinBonus.get(), txtCoinBonusFree.get()})
        if (t) t->SetText(bonus);
}

// The single way coins leave this screen. Callers check paid_ first; it is set here before
// anything else, so a second click or a late reward is turned away.
void UiWin::Pay(int amount, const char* label) {
    paid_ = true;
    lastPayout = amount;
    if (btnCollectGold) btnCollectGold->SetInteractable(false);
    if (btnX3Coin) btnX3Coin->SetInteractable(false);
    // The coins, the win's key and the end of the pending bonus land in one write.
    mv::PlayerPrefs::Together([&] {
        if (GameManager::Instance && GameManager::Instance->Profile()) {
            GameManager::Instance->Profile()->AddGold(amount, label);
            GameManager::Instance->Profile()->AddKey(1, "end_game");
        }
        mv::PlayerPrefs::DeleteKey(kPendingKey);
    });
}

void UiWin::OnClickBtnNoThank() {
    if (paid_) return;
    // The won level is 7 or later (the counter already names the next level).
    if (wonLevel_ + 1 >= 8) MevaltAdManager::ShowInterstitial("inter_end_game_win");
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    Pay(bonus_, "end_game");
    StartCoroutine(GoToLobby());
    if (GameManager::Instance) GameManager::Instance->GameStateController()->ChangeState(GameState::IN_GAME);
    OpenLoadingOverlay(true);
}

void UiWin::OnClickBtnX3Coin() {
    if (paid_) return;
    RewardAdStatus status = MevaltAdManager::ShowAdsReward(ForOwner(this, &UiWin::OnRewardVideo), "video_x3_gold_end_game", true);
    if (status == RewardAdStatus::ShowVideoReward || status == RewardAdStatus::ShowInterstitialReward) {
        // The reward callback may already have run inside the call above; the win is then paid and
        // the overlay is not opened.
        if (!paid_) OpenLoadingOverlay(true);
    } else {
        OpenLoadingOverlay(false);  // no video or no internet: the screen stays usable
    }
}

void UiWin::OnRewardVideo() {
    if (paid_ || !IsShow()) return;  // a late reward after Collect pays nothing
    if (btnX3Coin) btnX3Coin->gameObject()->SetActive(false);
    // Stops the bar before its value is read, so the payout matches where it came to rest. Without
    // a bar the multiplier is 1.
    if (forceBar) forceBar->StopRunning();
    Pay(gold_ * (forceBar ? forceBar->GetValue() : 1), "video_reward_end_game");
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
    StartCoroutine(GoToLobby());
    if (GameManager::Instance) GameManager::Instance->GameStateController()->ChangeState(GameState::IN_GAME);
}

// Both payouts end here. The level is raised only after the coins are written and the screen has
// been told to go back.
mv::Routine UiWin::GoToLobby() {
    co_await mv::Wait(0.1f);
    OnBackPressed();
    if (GameManager::Instance) GameManager::Instance->IncreaseLevel();
}

int UiWin::RewardPopupsDue() { return rewardPopupsDue; }

// Settles a win whose screen never reached Pay; after a normal payout the key is gone and nothing
// happens. It pays the plain bonus, never the multiplied one.
void UiWin::PayPendingWinReward() {
    auto* store = PlayerDataManager::Instance;
    if (!store || !mv::PlayerPrefs::HasKey(kPendingKey)) return;
    const int pending = mv::PlayerPrefs::GetInt(kPendingKey, 0);
    mv::PlayerPrefs::Together([&] {
        // The key's presence, not its value, marks an unpaid win: a bonus of 0 adds no gold but
        // still gives the chest key. With 120 gold and 30 pending the store ends at 150.
        if (pending > 0) store->SetGold(store->GetGold() + pending);
        store->SetKey(store->GetKey() + 1);  // the win's key goes with its coins
        mv::PlayerPrefs::DeleteKey(kPendingKey);
    });
}

}  // namespace moonvale
