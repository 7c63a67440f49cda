/*
 * Runs the lucky wheel screen: its free and video spins, the prizes they pay and the milestones
 * that the spin count unlocks. A spin is settled before it is seen: PaySpin draws the slot and
 * stores the result, Turn animates the wheel to that slot, and OnCompleteRotate shows what was
 * won. Init rebuilds the whole screen from stored values, both when it is shown and after each
 * turn. rotating_ allows one turn at a time, and a video spin earned during a turn waits in
 * queued_. The free spin's wait is derived from a stored stamp, which Countdown reads again about
 * once a second.
 */
#include "game/economy/LuckyWheel.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/IntMath.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/services/AdCallback.h"
#include "game/services/Analytics.h"
#include "game/shop/Wardrobe.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UiController.h"
#include "game/ui/WaitingCanvas.h"
#include "game/util/Helper.h"
#include "game/util/StampClock.h"

namespace moonvale {
namespace {

PlayerDataManager* Store() { return PlayerDataManager::Instance; }

void Shown(mv::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class T>
void Shown(const mv::Ref<T>& c, bool on) {
    // The component's whole game object is switched, so its children go with it.
    if (c) c->gameObject()->SetActive(on);
}
// A spin button that cannot be used is dimmed, so the player sees why a tap does nothing.
void Usable(const mv::Ref<mv::Button>& b, bool on) {
    if (!b) return;
    b->SetInteractable(on);
    if (auto* face = b->gameObject()->GetComponent<mv::Image>()) face->color.a = on ? 1.f : 0.45f;
}
void SetText(const mv::Ref<mv::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

bool Owned(TypeEquipment kind, int id) { return Store() && Store()->GetUnlockSkin(kind, id); }

std::shared_ptr<mv::Sprite> ItemIcon(TypeEquipment kind, int id) {
    return GameManager::Instance ? GameManager::Instance->DataTextureSkin.GetIcon(kind, id) : nullptr;
}

// Only displays an item; callers unlock it themselves. Without a game manager or its UI controller
// no popup opens, and the grant is unaffected.
void OpenReward(TypeEquipment kind, int id) {
    RewardEndGame reward;
    reward.Type = kind;
    reward.Id = id;
    reward.NumberWin = 0;
    reward.NumberCoinReplace = 0;
    if (GameManager::Instance && GameManager::Instance->UiController())
        GameManager::Instance->UiController()->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
}

void Sound(void (SoundManager::*play)()) {
    if (auto* s = SoundManager::Instance()) (s->*play)();
}

void Message(const std::string& text) {
    if (auto* popup = PopupDialogCanvas::Instance()) popup->Show(text);
}

std::string TimeText(float seconds) {
    // Rounds up, so the clock reaches zero only when the wait is over: 59.2 s becomes 60 and is
    // passed on as 1 minute and 0 seconds. The thousandth taken off first stops float noise such
    // as 60.0005 from showing as 61.
    const int s = std::max(0, static_cast<int>(std::ceil(seconds - 1e-3f)));
    return Helper::FormatTime(s / 60, s % 60, true);
}

// The static object outlives every call, so Data() can hand out a reference to it when there is no
// store.
const DataLuckyWheel& EmptyWheel() {
    static const DataLuckyWheel empty;
    return empty;
}

}  // namespace

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    // Init runs again after each turn, and an earlier run may have hidden the number for a skin
    // that is owned by now, so it is switched on before the kind is examined.
    if (txtNumberCoin) txtNumberCoin->gameObject()->SetActive(true);
    const DataTexture* icons = Store() ? &Store()->DataTexture : nullptr;
    if (data.Type == TypeGift::SKIN) {
        // Ownership is tested the same way as in PayPrize, so the piece shows the replacement
        // coins exactly when landing on it would pay them.
        if (Owned(TypeEquipment::Skin, data.IdType)) {
            if (iconReward && icons) iconReward->sprite = icons->IconCoin;
            SetText(txtNumberCoin, std::to_string(data.NumberCoinReplace));
        } else {
            if (iconReward) iconReward->sprite = ItemIcon(TypeEquipment::Skin, data.IdType);
            if (txtNumberCoin) txtNumberCoin->gameObject()->SetActive(false);
        }
    } else if (data.Type == TypeGift::GOLD) {
        if (iconReward && icons) iconReward->sprite = icons->IconCoinLuckyWheel;
        SetText(txtNumberCoin, std::to_string(data.Amount));
    }
    if (iconReward) iconReward->preserveAspect = true;
}

void RewardLuckyWheel::LateUpdate() {
    // The quaternion is given w first, so this is the identity. Setting it every frame after the
    // updates cancels the turn inherited from the wheel and keeps the icon and number upright.
    if (iconReward) iconReward->transform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    if (txtNumberCoin) txtNumberCoin->transform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

// Draws one milestone and also grants it when the count has been reached but the item is not
// owned. PayPrize normally grants milestones during the spin, so this branch covers those still
// outstanding when the screen is built, for example after the configured counts were lowered.
void ItemFreeReward::Init(const RewardEndGame& data) {
    SetText(txtNumberSpin, std::to_string(data.NumberWin));
    const int total = Store() ? Store()->GetNumberWatchVideoSpin() : 0;
    bool reached = true;
    if (Owned(data.Type, data.Id)) {
        // Already granted.
    } else if (total >= data.NumberWin) {
        mv::Debug::Log("Year nhan thuowng");
        OpenReward(data.Type, data.Id);
        Wardrobe::Unlock(data.Type, data.Id);
    } else {
        reached = false;
    }
    // Sprite 0 is the reached background and sprite 1 the one still to be reached; with fewer than
    // two sprites the image is left alone.
    if (imgBg && listSprBg.size() >= 2) imgBg->sprite = listSprBg[reached ? 0 : 1];
    if (icon) {
        icon->gameObject()->SetActive(!reached);
        icon->sprite = ItemIcon(data.Type, data.Id);
        icon->SetNativeSize();
    }
    if (auto* rt = mv::RectTransform::Of(gameObject()))
        rt->anchoredPosition = {WidthBar * static_cast<float>(data.NumberWin) / LuckyWheel::kMilestoneBar, 10.f};
}

// A wheel set on this object takes precedence over the store's; with neither, the empty wheel
// gives no pieces and no milestones.
const DataLuckyWheel& LuckyWheel::Data() const {
    if (data) return *data;
    return Store() ? Store()->DataLuckyWheel : EmptyWheel();
}

void LuckyWheel::Awake() {
    if (btnFreeSpin) btnFreeSpin->onClick.AddListener([this] { OnClickBtnFreeSpin(); });
    if (btnVideoSpin) btnVideoSpin->onClick.AddListener([this] { OnClickBtnVideoSpin(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnBackPressed(); });
    // A callback assigned before Awake is kept, so the ad call can be replaced.
    if (!showAdsReward) showAdsReward = MevaltAdManager::ShowAdsReward;
}

void LuckyWheel::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    if (isShow) Init();
}

void LuckyWheel::OnBackPressed() {
    Show(false, false);
    Sound(&SoundManager::PlaySoundButton);
}

void LuckyWheel::Init() {
    // Cleared first because InitFreeSpinWait sets it again only when a wait is really running.
    isCoutdown = false;
    const DataLuckyWheel& d = Data();
    for (size_t i = 0; i < listItemRewards.size() && i < d.ListDataRewrds.size(); ++i)
        if (listItemRewards[i]) listItemRewards[i]->Init(d.ListDataRewrds[i]);
    // First opening: the free spin the game reads by default is stored, as the other wheel keys are.
    if (Store() && !mv::PlayerPrefs::HasKey("FreeSpin")) Store()->SetFreeSpin(true);
    const bool free = Store() && Store()->GetFreeSpin();
    Shown(objClockFreeSpin.get(), !free);
    InitMilestones();
    InitFreeSpinWait();
    if (Store()) {
        const std::string refill = Store()->GetTimeLoginSpinVideo();
        const std::string normal = Helper::NormalizeStamp(refill);
        if (normal != refill) Store()->SetTimeLoginSpinVideo(normal);
        // On a new day the video spins are set to the daily number, not added to what was left: 2
        // unused spins with a daily number of 3 give 3. The stamp is renewed with the refill,
        // otherwise the next Init would refill again.
        if (Helper::CheckNewDay(normal, false)) {
            Store()->SetNumberWatchDailyVideo(d.NumberSpinDaily);
            Store()->SetTimeLoginSpinVideo(StampClock::Stamp());
        }
    }
    // Must come last: it reads totalTimeReset from InitFreeSpinWait and the daily count that may
    // just have been refilled.
    SetSpinButtons();
}

void LuckyWheel::SetSpinButtons() {
    const int left = Store() ? std::max(0, Store()->GetNumberWatchDailyVideo()) : 0;
    SetText(txtNumberDaily, std::to_string(left));
    // Two things make the free spin available: the stored flag, or a wait that has run out. The
    // flag is not set again when the wait ends, so both have to be tested.
    const bool free = Store() && (Store()->GetFreeSpin() || totalTimeReset <= 0.f);
    Usable(btnFreeSpin, !rotating_ && free);
    Usable(btnVideoSpin, !rotating_ && left > 0);
}

void LuckyWheel::InitMilestones() {
    const DataLuckyWheel& d = Data();
    for (size_t i = 0; i < listItemFreeSpin.size() && i < d.ListDataReceiveFrees.size(); ++i)
        if (listItemFreeSpin[i]) listItemFreeSpin[i]->Init(d.ListDataReceiveFrees[i]);
    const int total = Store() ? Store()->GetNumberWatchVideoSpin() : 0;
    SetText(txtNumberWatchVideo, std::to_string(total));
    // The clamp keeps the pointer and the fill on the bar once the total passes kMilestoneBar,
    // while the text above still shows the real total.
    const float p = std::clamp(static_cast<float>(total) / kMilestoneBar, 0.f, 1.f);
    if (rectPointNumberWatchVideoSpin) rectPointNumberWatchVideoSpin->anchoredPosition = {p * WidthBar, 55.f};
    if (imgBarProcessWatchVideo) imgBarProcessWatchVideo->fillAmount = p;
}

// The wait left of the last free spin, from its stored stamp (rewritten when
// it is later than now).
void LuckyWheel::InitFreeSpinWait() {
    if (!Store() || Store()->GetFreeSpin()) {
        totalTimeReset = 0.f;
        return;
    }
    const std::string stamp = Store()->GetTimeLoginSpinFreeWheel();
    const std::string normal = Helper::NormalizeStamp(stamp);
    if (normal != stamp) Store()->SetTimeLoginSpinFreeWheel(normal);
    totalTimeReset = static_cast<float>(Helper::RemainingWait(normal, kFreeSpinWait));
    if (totalTimeReset <= 0.f) {
        totalTimeReset = 0.f;
        Shown(objClockFreeSpin.get(), false);
        Usable(btnFreeSpin, !rotating_);
        return;
    }
    isCoutdown = true;
    ShowRemaining();
    Shown(objClockFreeSpin.get(), true);
}

void LuckyWheel::ShowRemaining() { SetText(txtClockFreeSpin, TimeText(totalTimeReset)); }

void LuckyWheel::Update() {
    if (isShow) Countdown(mv::Time::unscaledDeltaTime());
}

void LuckyWheel::Countdown(float dt) {
    // Time is gathered until a full second has passed, so the stamp is not parsed every frame. The
    // remainder is dropped, which cannot make the wait drift because the time left comes from the
    // stamp and not from these sums.
    if (!isShow && !isCoutdown) return;
    _time += dt;
    if (_time < 1.f) return;
    _time = 0.f;
    if (isCoutdown && Store() && !Store()->GetFreeSpin()) {
        // Read again from the stamp: a clock moved forward ends the wait at once,
        // one moved back never lengthens it past a period.
        const std::string stamp = Store()->GetTimeLoginSpinFreeWheel();
        const std::string normal = Helper::NormalizeStamp(stamp);
        if (normal != stamp) Store()->SetTimeLoginSpinFreeWheel(normal);
        totalTimeReset = static_cast<float>(Helper::RemainingWait(normal, kFreeSpinWait));
    } else {
        totalTimeReset = 0.f;
    }
    if (totalTimeReset <= 0.f) {
        totalTimeReset = 0.f;
        isCoutdown = false;
        Usable(btnFreeSpin, !rotating_);
        Shown(objClockFreeSpin.get(), false);
    }
    ShowRemaining();
}

// Answers from the store alone, without the screen's countdown fields, so it does not depend on
// Init having run.
bool LuckyWheel::FreeSpinReady() {
    if (!Store()) return false;
    if (Store()->GetFreeSpin()) return true;
    return Helper::RemainingWait(Store()->GetTimeLoginSpinFreeWheel(), kFreeSpinWait) <= 0.0;
}

void LuckyWheel::OnClickBtnFreeSpin() {
    if (rotating_ || !Store()) return;
    Sound(&SoundManager::PlaySoundButton);
    // The free spin, its wait and what the spin pays land in one write.
    mv::PlayerPrefs::Together([this] {
        Store()->SetFreeSpin(false);
        Store()->SetTimeLoginSpinFreeWheel(StampClock::Stamp());
        StartRotateWheel(true);
    });
    // The display is started at the full wait here; the next Countdown step replaces this figure
    // with the one computed from the new stamp.
    totalTimeReset = static_cast<float>(kFreeSpinWait);
    isCoutdown = true;
    ShowRemaining();
    Shown(objClockFreeSpin.get(), true);
}

void LuckyWheel::OnClickBtnVideoSpin() {
    if (rotating_) return;
    Sound(&SoundManager::PlaySoundButton);
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, 15.f);
    // A second tap replaces the running attempt, so two routines never ask for an ad side by side.
    if (video_) StopCoroutine(video_);
    video_ = StartCoroutine(VideoRoutine());
}

mv::Routine LuckyWheel::VideoRoutine() {
    // Frame times are summed as floats: a thousandth of a second of slack keeps
    // the tries at 0, 0.5, 1 and 1.5 s and the end at 2 s.
    constexpr float kSlack = 1e-3f;
    RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    // sinceTry starts above the half-second interval so that the first pass asks for an ad at once
    // instead of waiting.
    float elapsed = 0.f, sinceTry = 1.f;
    while (true) {
        if (elapsed + kSlack >= 2.f) {
            if (status == RewardAdStatus::NoVideoNoInterstitialReward) {
                if (auto* waiting = WaitingCanvas::Instance()) waiting->Hide();
                Message("No Video!");
                Analytics::LogEventByName("Monetize_no_reward");
                Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
            }
            co_return;
        }
        const float dt = mv::Time::deltaTime();
        elapsed += dt;
        sinceTry += dt;
        if (sinceTry + kSlack > 0.5f) {
            sinceTry = 0.f;
            status = showAdsReward(ForOwner(this, &LuckyWheel::OnRewardVideo), "video_reward_lucky_wheel", false);
            // Any other status ends the retries. The spin itself does not start here but in
            // OnRewardVideo, when the ad service calls back.
            if (status != RewardAdStatus::NoVideoNoInterstitialReward) {
                if (auto* waiting = WaitingCanvas::Instance()) waiting->Hide();
                if (status == RewardAdStatus::NoInternet) {
                    Message("No Internet!");
                    Analytics::LogEventByName("Monetize_reward_no_internet");
                    Analytics::LogEventByName("Monetize_interstitial_no_internet");
                }
                co_return;
            }
        }
        co_await mv::NextFrame();
    }
}

void LuckyWheel::OnRewardVideo() {
    if (!isShow) return;
    // A video watched while a spin turns (the free spin tapped before the video
    // opened) is paid at once and turns its spin after that one.
    if (rotating_) {
        if (Store()) queued_.push_back(PaySpin(false));
        return;
    }
    StartRotateWheel(false);
}

float LuckyWheel::TurnFor(int slot, float start) {
    // Subtracting start makes the end angle independent of where the wheel stands: for slot 3 and
    // start 90 the wheel ends at 135 degrees less the whole turns, which is 135 again.
    return 45.f * static_cast<float>(slot) - 360.f * NUMBER_ROTATE_AROUND - start;
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    if (rotating_ || !Store()) return;
    Turn(PaySpin(isFree));
}

LuckyWheel::PaidSpin LuckyWheel::PaySpin(bool isFree) {
    PaidSpin spin;
    spin.slot = Data().GetIdLuckyWheel();
    // The spin is used, counted and paid in one write (the slot is drawn already): a run
    // that ends while the wheel turns keeps the prize, and cannot draw again.
    mv::PlayerPrefs::Together([&] {
        // Only a video spin uses up the daily number, but both kinds raise the spin count. The
        // count must go up before PayPrize, which compares it with the milestones: with 4 spins
        // stored and a milestone at 5, this spin grants it.
        if (!isFree) Store()->SetNumberWatchDailyVideo(std::max(0, Store()->GetNumberWatchDailyVideo() - 1));
        Store()->SetNumberWatchVideoSpin(Store()->GetNumberWatchVideoSpin() + 1);
        PayPrize(spin);
    });
    return spin;
}

void LuckyWheel::Turn(PaidSpin spin) {
    Sound(&SoundManager::PlaySoundSpin);
    rotating_ = true;
    Usable(btnFreeSpin, false);
    Usable(btnVideoSpin, false);
    slotWheel = spin.slot;
    turning_ = std::move(spin);
    angleTarget = {0.f, 0.f, 45.f * slotWheel - 360.f * (NUMBER_ROTATE_AROUND + 1)};
    const float start = angle_;
    const float turn = TurnFor(slotWheel, start);
    // The resting angle within one circle, for example 135 for slot 3. OnComplete sets it exactly,
    // so rounding in the tween does not carry over into the next turn's start.
    const float rest = std::fmod(45.f * static_cast<float>(slotWheel), 360.f);
    mv::Tweens::Value(this, 0.f, 1.f, TIME_ROTATE,
                      [this, start, turn](float v) {
                          const float a = start + turn * v;
                          // fmod keeps the sign of its input, so a circle is added and the
                          // remainder taken again to bring the angle into 0 to 360: -30 becomes
                          // 330.
                          angle_ = std::fmod(std::fmod(a, 360.f) + 360.f, 360.f);
                          if (wheel) wheel->transform().SetLocalEulerAngles({0.f, 0.f, angle_});
                      })
        .SetEase(mv::Ease::InOutCubic)
        .OnComplete([this, rest] {
            angle_ = rest;
            if (wheel) wheel->transform().SetLocalEulerAngles({0.f, 0.f, angle_});
            OnCompleteRotate();
        });
}

void LuckyWheel::PayPrize(PaidSpin& spin) {
    const auto& pieces = Data().ListDataRewrds;
    // With no pieces the drawn slot is 0 and fails this test: nothing is paid for the slot, but
    // the milestones below are still checked.
    if (spin.slot >= 0 && spin.slot < static_cast<int>(pieces.size())) {
        const DataRewardLuckyWheel& piece = pieces[spin.slot];
        int coins = 0;
        if (piece.Type == TypeGift::SKIN) {
            if (Owned(TypeEquipment::Skin, piece.IdType)) {
                coins = piece.NumberCoinReplace;
            } else {
                Wardrobe::Unlock(TypeEquipment::Skin, piece.IdType);
                spin.shown = PrizeShown::Skin;
                spin.skin = piece.IdType;
            }
        } else if (piece.Type == TypeGift::GOLD) {
            coins = piece.Amount;
        }
        // Skipped only when a new skin was unlocked above. An owned skin pays its replacement
        // coins, and the kinds that pay nothing pass through with 0 coins and are still shown as
        // coins.
        if (piece.Type == TypeGift::GOLD || spin.shown == PrizeShown::Nothing) {
            // The top bar counts the coins up when the wheel stops.
            Store()->SetGold(mv::SaturatingAdd(Store()->GetGold(), coins));
            spin.shown = PrizeShown::Coins;
        }
    }
    const int total = Store()->GetNumberWatchVideoSpin();
    for (const RewardEndGame& milestone : Data().ListDataReceiveFrees) {
        if (total < milestone.NumberWin || Owned(milestone.Type, milestone.Id)) continue;
        Wardrobe::Unlock(milestone.Type, milestone.Id);
        // Remembered so that OnCompleteRotate can open the popups once the wheel stops; the unlock
        // itself has already been made.
        spin.milestones.push_back(milestone);
    }
}

void LuckyWheel::OnCompleteRotate() {
    // Cleared before Init, which enables the spin buttons only while no turn is running.
    rotating_ = false;
    const PaidSpin done = std::exchange(turning_, PaidSpin{});
    if (done.shown == PrizeShown::Coins) {
        Store()->actionUITop.Invoke(TypeItem::Coin);
        Sound(&SoundManager::PlaySoundReward);
    } else if (done.shown == PrizeShown::Skin) {
        OpenReward(TypeEquipment::Skin, done.skin);
    }
    for (const RewardEndGame& milestone : done.milestones) OpenReward(milestone.Type, milestone.Id);
    Init();
    // Queued spins were paid when their video ended, so they are only turned here, oldest first.
    // This follows Init because Turn has to disable the buttons that Init has just enabled.
    if (!queued_.empty()) {
        PaidSpin next = std::move(queued_.front());
        queued_.pop_front();
        Turn(std::move(next));
    }
}

}  // namespace moonvale
