/*
 * Runs the lobby: lays out its buttons, key slots and level texts on opening, starts the current
 * level on Play, leads to the shop, settings and map, and gives a timed gift. Opening goes through
 * Show, which calls Init; ActiveMainLobby adds the camera, the sounds and the consent check. The
 * gift depends on one saved stamp read through giftWait: with no stamp or an expired wait it is
 * offered, and a new stamp starts the next wait. CoolDownGift must be called regularly from
 * outside, since it moves the countdown and brings the gift button back.
 */
#include "game/ui/UiMainLobby.h"
#include "game/services/MevaltAdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IGameplayManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/PlayerProfile.h"
#include "game/progress/Profile.h"
#include "game/progress/Role.h"
#include "game/economy/RewardEndGame.h"
#include "game/shop/ModelLobby.h"
#include "game/shop/ShopCharacter.h"
#include "game/audio/SoundManager.h"
#include "game/ui/MapUI.h"
#include "game/ui/PopupGDPR.h"
#include "game/ui/UISetting.h"
#include "game/ui/KeySlots.h"
#include "game/ui/UiController.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/ui/UiTweens.h"
#include "game/util/StampClock.h"

namespace moonvale {

int UiMainLobby::coolDownGiftCalls = 0;

namespace {
void SetShown(mv::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// For a component the whole object it sits on is switched; an unbound reference is ignored.
template <class T>
void SetShown(const mv::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void ButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}
// Null when there is no game manager, so callers test the result before using it.
UiController* Controller() { return GameManager::Instance ? GameManager::Instance->UiController() : nullptr; }
std::string Day(const Level& level) { return "Day " + std::to_string(level.ID); }
}  // namespace

UiMainLobby::UiMainLobby() {
    // The player data is looked up on each call rather than captured, so the lobby can be
    // constructed before PlayerDataManager exists.
    giftWait.readStamp = [] {
        return PlayerDataManager::Instance ? PlayerDataManager::Instance->GetTimeLoginOpenGift() : std::string();
    };
    giftWait.writeStamp = [](const std::string& stamp) {
        if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetTimeLoginOpenGift(stamp);
    };
    giftWait.revision = mv::PlayerPrefs::Revision;
}

void UiMainLobby::Awake() {
    if (btnHide) btnHide->onClick.AddListener([this] { OnClickBtnPlay(); });
    if (btnSkin) btnSkin->onClick.AddListener([this] { OnClickShopSkin(); });
    if (btnSetting) btnSetting->onClick.AddListener([this] { OnClickBtnSetting(); });
    if (btnGift) btnGift->onClick.AddListener([this] { OnClickBtnGift(); });
    // MapImage is a plain object, so its button has to be looked up; without one the map simply
    // has no click handler.
    if (auto* map = MapImage ? MapImage->GetComponent<mv::Button>() : nullptr)
        map->onClick.AddListener([this] { OnClickMap(); });
}

void UiMainLobby::ActiveMainLobby() {
    Show(true, true);
    if (GameManager::Instance && GameManager::Instance->MainCamera())
        GameManager::Instance->MainCamera()->CamType = CameraType::Start;
    if (auto* sound = SoundManager::Instance()) {
        // The lobby can be entered after either result, so both result sounds are stopped before
        // its own starts.
        sound->StopSound(LevelResult::Win);
        sound->StopSound(LevelResult::Lose);
        sound->PlayFxSound(GameSound::Lobby);
    }
    SetGiftState();
    // The consent popup, offered once per installation, before the first Play.
    if (!consentAsked_) {
        // This flag only spares repeated calls on later returns to the lobby; the
        // once-per-installation rule is kept by IsChecked.
        consentAsked_ = true;
        if (auto* ui = Controller(); ui && ui->popupGDPR) ui->popupGDPR->IsChecked();
    }
}

void UiMainLobby::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    // Uses isShow as the base class left it, not the argument, so the stage follows the screen's
    // real state. Hiding stops here and must not reach Init, which would take down the loading
    // overlay that Play has just raised.
    SetShown(LobbyStage.get(), isShow);
    if (!isShow) return;
    Init();
    for (auto& extra : models)
        if (extra) extra->go = false;
}

// Runs on each opening and puts back what leaving the lobby changed: OnClickShopSkin hides the
// settings button, and Play raises the loading overlay.
void UiMainLobby::Init() {
    SetLayoutKey();
    SetShown(btnHide, true);
    if (btnPlay) btnPlay->color = glm::vec4(1.f);
    SetGiftState();
    SetShown(btnSkin, true);
    SetShown(Hand.get(), false);
    SetShown(MapImage.get(), true);
    if (auto* ui = Controller()) ui->OpenLoading(false);
    ShowLevel(false);
    ShowLevelLobby(true);
    SetShown(btnSetting, true);
    if (modelLobby) modelLobby->Update();  // the look now, not from the next frame
}

void UiMainLobby::Hide() { Show(false, true); }
void UiMainLobby::ShowAniHide() { Show(false, true); }

// Exactly one state is displayed: the gift button alone, or the switched-off button with the
// countdown.
void UiMainLobby::SetGiftState() {
    bool available = IsShowGift();
    if (cooldown) SetShown(cooldown, !available);
    SetShown(GiftBtnOff.get(), !available);
    SetShown(btnGift, available);
}

// Null in two cases: silently while a manager is missing, and with a logged error when the last
// level's id has no record.
const Level* UiMainLobby::LastLevelRecord() const {
    if (!IPlayerProgressManager::Instance || !IGameLevelManager::Instance) return nullptr;
    int id = IPlayerProgressManager::Instance->CurrentProfile().GetLastLevelID();
    Level* level = nullptr;
    if (IGameLevelManager::Instance->TryGetLevelData(id, level)) return level;
    mv::Debug::LogError("No level record for level " + std::to_string(id));
    return nullptr;
}

// Without a level record nothing changes, neither the texts nor the visibility, and that holds for
// hiding as well as for showing.
void UiMainLobby::ShowLevel(bool show) {
    if (!RefreshLevelTexts()) return;
    SetShown(CurrentLevel.get(), show);
}

void UiMainLobby::ShowLevelLobby(bool show) {
    if (!RefreshLevelTexts()) return;
    // The title is hidden whatever show says; ShowLevelTitle is the call that brings it back.
    SetShown(TitleLevel.get(), false);
    SetShown(currentLevelLobby, show);
}

// Fills all the level texts from one record, so the labels agree whichever show method was called.
// A record with ID 3 reads "Day 3" both in the lobby and in the level.
bool UiMainLobby::RefreshLevelTexts() {
    const Level* level = LastLevelRecord();
    if (!level) return false;
    if (currentLevel) currentLevel->SetText(Day(*level));
    if (currentLevelLobby) currentLevelLobby->SetText(Day(*level));
    if (txtTitleLevel) txtTitleLevel->SetText("Who is the " + RoleName(level->Role) + "?");
    return true;
}

void UiMainLobby::ShowLevelTitle(bool show) { SetShown(TitleLevel.get(), show); }

// Enlarges the title and moves it to y -600 over one second; EndTut brings it back to normal size
// at y -275.
void UiMainLobby::InitTut() {
    if (!TitleLevel) return;
    mv::Tweens::Scale(&TitleLevel->transform(), 1.2f, 1.f);
    UiTweens::AnchorMove(mv::RectTransform::Of(TitleLevel.get()), {0.f, -600.f}, 1.f);
}

mv::Routine UiMainLobby::EndTut() {
    co_await mv::Wait(1.f);
    // Tested after the wait, because the title may be gone by the time the routine resumes.
    if (!TitleLevel) co_return;
    mv::Tweens::Scale(&TitleLevel->transform(), 1.f, 1.f);
    UiTweens::AnchorMove(mv::RectTransform::Of(TitleLevel.get()), {0.f, -275.f}, 1.f);
}

void UiMainLobby::ClickItem() {
    if (Hand) {
        // Half of the current frame's time: about 0.008 s at 60 frames a second, so the hand jumps
        // rather than glides.
        float half = mv::Time::deltaTime() * 0.5f;
        UiTweens::AnchorMove(mv::RectTransform::Of(Hand.get()), {-620.f, -1020.f}, half);
    }
    mv::Debug::Log("Move");
}

void UiMainLobby::TurnOffTut() {
    SetShown(Hand.get(), false);
    ShowTut = true;
    mv::Debug::Log("Off");
}

void UiMainLobby::SetLayoutKey() {
    if (!PlayerDataManager::Instance || !GameManager::Instance) return;
    KeySlots::Layout(listImgKeys, GameManager::Instance->Profile()->GetKey(), PlayerDataManager::Instance->DataTexture);
}

void UiMainLobby::OnClickBtnPlay() {
    GameManager* gm = GameManager::Instance;
    Level* level = nullptr;
    // The record is checked before anything is switched, so a missing level leaves the lobby open
    // and without a loading overlay.
    if (!IGameLevelManager::Instance || !IGameLevelManager::Instance->TryGetLevelData(gm->CurrentLevel(), level)) {
        mv::Debug::LogError("No level record for level " + std::to_string(gm->CurrentLevel()));
        return;
    }
    if (auto* ui = Controller()) ui->OpenLoading(true);
    // The session receives the scene and level number before the load starts. The overlay raised
    // above stays up through Hide, since only opening the lobby runs Init.
    if (IGameplayManager::Main) IGameplayManager::Main->OpenSession({level->IDScene, gm->CurrentLevel()});
    gm->LoadActiveScene();
    Hide();
    ButtonSound();
}

void UiMainLobby::OnClickShopSkin() {
    SetShown(Hand.get(), false);
    if (auto* ui = Controller(); ui && ui->ShopCharacter) ui->ShopCharacter->Show(true, true);
    SetShown(btnSetting, false);
    Hide();
    ButtonSound();
    ShowLevel(false);
}

void UiMainLobby::OnClickBtnSetting() {
    ButtonSound();
    if (auto* ui = Controller(); ui && ui->uISetting) ui->uISetting->Show(true, true);
}

void UiMainLobby::OnClickMap() {
    ButtonSound();
    if (auto* ui = Controller(); ui && ui->mapUI) ui->mapUI->Show(true, false);
}

void UiMainLobby::OnClickBtnGift() {
    // The press itself changes no button; the gift is drawn and the display switched in
    // OnRewardGift, the callback handed to the ad call.
    MevaltAdManager::ShowAdsReward(ForOwner(this, &UiMainLobby::OnRewardGift), "video_reward_gift_box", true);
}

bool UiMainLobby::IsShowGift() {
    // No stamp means no wait was ever started, so the gift is available at once. With a stamp,
    // exactly zero time left already counts as available.
    if (!giftWait.HasStamp()) {
        isFistOpen = true;
        return true;
    }
    return giftWait.TimeLeft() <= 0.0;
}

void UiMainLobby::CoolDownGift() {
    ++coolDownGiftCalls;
    // Static so the caller needs no lobby reference; the call is counted even when no lobby is
    // bound.
    if (auto* ui = Controller(); ui && ui->UiMainLobby) ui->UiMainLobby->CoolDownGiftStep();
}

void UiMainLobby::CoolDownGiftStep() {
    if (!giftWait.HasStamp()) {
        // An item offered but not claimed (the popup closed without storing the
        // stamp): the wait never started, so the gift is offered again.
        auto* ui = Controller();
        const bool offering = ui && ui->PopupRewardEndGame && ui->PopupRewardEndGame->IsShow();
        // The switched-off button being active shows that the display still says "wait"; once the
        // gift is back on offer the reset is skipped. While the popup is open the reset is held
        // back too.
        if (GiftBtnOff && GiftBtnOff->activeSelf() && !offering) SetGiftState();
        return;
    }
    const double left = giftWait.TimeLeft();
    timeRemaining = static_cast<float>(left);
    if (cooldown) cooldown->SetText(GiftCooldown::Text(left));
    if (left <= 0.0) {
        SetShown(GiftBtnOff.get(), false);
        if (cooldown) SetShown(cooldown, false);
        SetShown(btnGift, true);
    }
}

// Switches the display to a full wait before the gift is known, though no stamp is stored yet.
// Coins store it here, an item only when claimed, so an unclaimed item leaves CoolDownGiftStep
// free to bring the gift button back.
void UiMainLobby::OnRewardGift() {
    SetShown(GiftBtnOff.get(), true);
    if (cooldown) SetShown(cooldown, true);
    SetShown(btnGift, false);
    timeRemaining = static_cast<float>(GiftCooldown::kPeriod);
    if (cooldown) cooldown->SetText(GiftCooldown::Text(GiftCooldown::kPeriod));
    const auto gift = GiftCooldown::ForDraw(mv::Random::Range(0, 10));
    // An item: one the player does not own yet (id 0 is no item: the popup pays
    // its coins, which are none), drawn among those of the kind.
    std::vector<int> open;
    // The starting value matters only to satisfy the declaration: for coins the list stays empty
    // and kind is never read.
    TypeEquipment kind = TypeEquipment::Skin;
    if (gift != GiftCooldown::Gift::Coins) {
        static const std::pair<GiftCooldown::Gift, TypeEquipment> kinds[] = {
            {GiftCooldown::Gift::Skin, TypeEquipment::Skin},
            {GiftCooldown::Gift::Mouth, TypeEquipment::Mouth},
            {GiftCooldown::Gift::Circle, TypeEquipment::Circle},
            {GiftCooldown::Gift::Eye, TypeEquipment::Eye}};
        for (auto& [g, k] : kinds)
            if (g == gift) kind = k;
        // Ids run from 1 to count - 1. With 5 icons, ids 1 to 4 are tried, and if 2 and 3 are
        // owned the list is 1 and 4. Without a game manager the count is 0, which leads to coins.
        const int count = GameManager::Instance ? GameManager::Instance->DataTextureSkin.IconCount(kind) : 0;
        for (int id = 1; id < count; ++id)
            if (!PlayerDataManager::Instance || !PlayerDataManager::Instance->GetUnlockSkin(kind, id))
                open.push_back(id);
    }
    // Coins, and so too when every item of the drawn kind is owned.
    if (open.empty()) {
        const int amount = mv::Random::Range(200, 1000);
        // The coins and the start of the wait land in one write.
        mv::PlayerPrefs::Together([&] {
            if (GameManager::Instance && GameManager::Instance->Profile())
                GameManager::Instance->Profile()->AddGold(amount, "gift_box");
            if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetTimeLoginOpenGift(StampClock::Stamp());
        });
        if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
        return;
    }
    // The reward popup offers the item; its Claim stores the stamp.
    RewardEndGame reward;
    reward.Type = kind;
    // Relies on Range leaving out its upper bound: with three ids in the list the index is 0, 1 or
    // 2. The list cannot be empty here, as that case returned above.
    reward.Id = open[mv::Random::Range(0, static_cast<int>(open.size()))];
    reward.NumberCoinReplace = 0;
    // The popup refuses while it already shows a reward. The flag is then left alone, so the other
    // reward's claim is not turned into the start of a gift wait.
    if (auto* ui = Controller(); ui && ui->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL))
        ui->PopupRewardEndGame->startsGiftWait = true;
}

}  // namespace moonvale
