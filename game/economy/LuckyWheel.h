#pragma once
// The lucky wheel: eight pieces of coins or body skins, a free spin every 30
// minutes, video spins a day, and a ten-spin bar of milestone prizes.
//
// Rules the screen keeps beyond the plain reading of its data:
// - the free-spin wait and the daily refill follow Helper's clock rule (read
//   on StampClock, so a clock moved back and forward again gives nothing back;
//   stamps stored in UTC; an unreadable stamp is a finished wait or a new day);
// - no spin button is usable while the wheel turns, so one spin pays once; a
//   video watched while a spin turns has its spin turn after that one;
// - a skin won, or a milestone reached, is unlocked and worn at once.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/economy/DataLuckyWheel.h"
#include "game/services/MevaltAdManager.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace mv

namespace moonvale {

// A piece's label on the wheel: its prize icon and amount, kept upright.
class RewardLuckyWheel : public mv::Component {
public:
    mv::Ref<mv::Image> iconReward;
    mv::Ref<mv::Text> txtNumberCoin;

    void Init(const DataRewardLuckyWheel& data);
    void LateUpdate() override;
};

// A milestone marker on the bar under the wheel.
class ItemFreeReward : public mv::Component {
public:
    mv::Ref<mv::Image> icon;
    mv::Ref<mv::Text> txtNumberSpin;
    mv::Ref<mv::Image> imgBg;
    std::vector<std::shared_ptr<mv::Sprite>> listSprBg;  // 0 reached, 1 not yet
    float WidthBar = 755.f;

    void Init(const RewardEndGame& data);
};

class LuckyWheel : public UICanvas {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = DataLuckyWheel::NUMBER_PIECE_OF_WHEEL;
    static constexpr int NUMBER_ROTATE_AROUND = 5;
    static constexpr float TIME_ROTATE = 3.0f;
    static constexpr double kFreeSpinWait = 1800.0;
    static constexpr int kMilestoneBar = 10;

    mv::Ref<mv::RectTransform> wheel;
    mv::Ref<mv::Button> btnFreeSpin, btnVideoSpin, btnClose;
    int slotWheel = 0;
    glm::vec3 angleTarget{0.f};
    std::vector<mv::Ref<RewardLuckyWheel>> listItemRewards;
    std::vector<mv::Ref<ItemFreeReward>> listItemFreeSpin;
    mv::Ref<mv::Text> txtNumberDaily;
    mv::Ref<mv::RectTransform> rectPointNumberWatchVideoSpin;
    mv::Ref<mv::Text> txtNumberWatchVideo;
    mv::Ref<mv::Image> imgBarProcessWatchVideo;
    mv::Ref<mv::GameObject> objClockFreeSpin;
    mv::Ref<mv::Text> txtClockFreeSpin;
    float WidthBar = 755.f;
    float totalTimeReset = 0.f;
    bool isCoutdown = false;
    float _time = 0.f;

    // The wheel's data (the game's, from the player data store, unless set).
    const DataLuckyWheel* data = nullptr;
    // How a rewarded video is asked for (the ad manager, unless set).
    std::function<RewardAdStatus(std::function<void()>, const std::string&, bool)> showAdsReward;

    LuckyWheel() { closesOnBack = true; }
    void Awake() override;
    void Update() override;
    void Show(bool _isShown, bool isHideMain) override;
    void OnBackPressed() override;

    void Init();
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();
    void OnRewardVideo();

    // One step of the free-spin countdown; the screen runs it while shown, the
    // lobby's ticker while it is hidden and the countdown runs.
    void Countdown(float unscaledDelta);
    bool IsRotating() const { return rotating_; }
    // The wheel's current angle, in [0, 360).
    float Angle() const { return angle_; }
    // Whether a free spin can be taken now (for the lobby button's dot).
    static bool FreeSpinReady();

    // The signed turn of a spin to slot from angle start: it rests on the slot.
    static float TurnFor(int slot, float start);

private:
    const DataLuckyWheel& Data() const;
    void SetSpinButtons();
    void InitMilestones();
    void InitFreeSpinWait();
    void ShowRemaining();
    mv::Routine VideoRoutine();
    enum class PrizeShown { Nothing, Coins, Skin };
    // A spin whose piece is drawn and paid, and what the wheel's stop shows for it.
    struct PaidSpin {
        int slot = 0;
        PrizeShown shown = PrizeShown::Nothing;
        int skin = 0;
        std::vector<RewardEndGame> milestones;
    };
    // Draws the piece, then uses, counts and pays the spin (and any milestone its count
    // reaches) in one write: a run that ends before the wheel stops keeps the prize.
    PaidSpin PaySpin(bool isFree);
    void PayPrize(PaidSpin& spin);
    // Turns the wheel to a paid spin's piece.
    void Turn(PaidSpin spin);

    PaidSpin turning_;
    bool rotating_ = false;
    // Spins of videos watched while another turned: paid already, turned in order after it.
    std::deque<PaidSpin> queued_;
    float angle_ = 0.f;
    mv::RoutineHandle video_;
};

}  // namespace moonvale
