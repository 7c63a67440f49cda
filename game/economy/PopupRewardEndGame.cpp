#include "game/economy/PopupRewardEndGame.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/ArtCatalog.h"
#include "game/util/StampClock.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/services/ZephalRemoteConfig.h"
#include "game/services/MevaltAdManager.h"
#include "game/audio/SoundManager.h"

namespace moonvale {
namespace {
constexpr const char* kLoseItFlag = "next_reward_end_game_user_lose_it";
void ButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}
void SetShown(const mv::Ref<mv::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}
}  // namespace

void PopupRewardEndGame::Awake() {
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickBtnClose(); });
    if (btnVideo) btnVideo->onClick.AddListener([this] { OnClickBtnVideo(); });
    if (btnClaim) btnClaim->onClick.AddListener([this] { OnClickBtnClaim(); });
}

// Back takes the same path as the close button, so the remote flag decides about the bar's step
// here too.
void PopupRewardEndGame::OnBackPressed() { OnClickBtnClose(); }

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    _reward = reward;
    mode = type;
    startsGiftWait = false;
    if (objParentRewards) objParentRewards->SetActive(false);
    if (txtCoinReplace) txtCoinReplace->gameObject()->SetActive(false);
    if (imgIcon && GameManager::Instance) {
        const auto& art = GameManager::Instance->DataTextureSkin;
        // A coins-only step has no item to show: its icon is the coin.
        imgIcon->sprite = reward.PaysCoinsOnly() ? ArtCatalog::Sprite("Coin") : art.GetIcon(reward.Type, reward.Id);
    }
    const bool endGame = type == TypeDialogReward::END_GAME;
    SetShown(btnClaim, !endGame);
    SetShown(btnVideo, endGame);
    SetShown(btnClose, endGame);
    // The opening animation: the panel pops in, then the reward shows.
    if (panel) {
        mv::Transform* t = &panel->transform();
        mv::Tweens::Kill(t);
        t->SetLocalScale(glm::vec3(0.6f));
        mv::Tweens::Scale(t, 1.f, 0.35f).SetEase(mv::Ease::OutBack).OnComplete([this] { ActiveReward(); });
    } else {
        ActiveReward();
    }
}

void PopupRewardEndGame::ActiveReward() {
    if (objParentRewards) objParentRewards->SetActive(true);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

// Pays from the stored _reward and not from the bar's index, so the caller may move the bar
// afterwards.
void PopupRewardEndGame::Grant() {
    auto* store = PlayerDataManager::Instance;
    GameManager* gm = GameManager::Instance;
    if (!store || !gm) return;
    // Ownership is tested before SetUnlockSkin below; tested after it, a new item would look owned
    // and pay coins as well. An owned item with NumberCoinReplace 200 adds 200 gold and changes
    // nothing worn.
    if (_reward.PaysCoinsOnly() || store->GetUnlockSkin(_reward.Type, _reward.Id)) {
        gm->Profile()->AddGold(_reward.NumberCoinReplace, "video_reward_end_game");
        return;
    }
    store->SetUnlockSkin(_reward.Type, _reward.Id);
    const auto& art = gm->DataTextureSkin;
    // Wearing the item means replacing the matching art on the GameManager. Skin is read through
    // GetSkin, the other cases through GetIcon, and a type without a case is unlocked but not put
    // on.
    switch (_reward.Type) {
        case TypeEquipment::Circle: gm->Circle = art.GetIcon(TypeEquipment::Circle, _reward.Id); break;
        case TypeEquipment::Eye: gm->Eye = art.GetIcon(TypeEquipment::Eye, _reward.Id); break;
        case TypeEquipment::Mouth: gm->Mouth = art.GetIcon(TypeEquipment::Mouth, _reward.Id); break;
        case TypeEquipment::Skin: gm->Skin = art.GetSkin(_reward.Id); break;
        default: break;
    }
}

void PopupRewardEndGame::OnClickBtnClaim() {
    if (!IsShow()) return;
    // The prize and the restart of the gift's wait land in one write.
    mv::PlayerPrefs::Together([this] {
        if (auto* store = PlayerDataManager::Instance; store && startsGiftWait)
            store->SetTimeLoginOpenGift(StampClock::Stamp());
        Grant();
    });
    // A wheel or gift prize is not the reward bar's step: the bar stays as it is.
    Show(false, true);
    ButtonSound();
}

void PopupRewardEndGame::OnClickBtnVideo() {
    if (!IsShow()) return;
    MevaltAdManager::ShowAdsReward(ForOwner(this, &PopupRewardEndGame::OnRewardedVideo), "video_reward_end_game", true);
    ButtonSound();
}

void PopupRewardEndGame::OnRewardedVideo() {
    if (!IsShow()) return;  // a reward arriving after the popup closed pays nothing
    // The item (or its coins) and the reward bar's next step land in one write.
    mv::PlayerPrefs::Together([this] {
        Grant();
        SetupNextReward();
    });
    Show(false, true);
}

void PopupRewardEndGame::OnClickBtnClose() {
    if (!IsShow()) return;
    // Declined, the step's item is lost (the next step) or, with the flag off, counted again.
    if (ZephalRemoteConfig::GetBoolConfig(kLoseItFlag, true)) SetupNextReward();
    else if (auto* store = PlayerDataManager::Instance) store->SetProcessReceiveRewardEndGame(0);
    Show(false, true);
    ButtonSound();
}

void PopupRewardEndGame::SetupNextReward() {
    auto* store = PlayerDataManager::Instance;
    if (!store) return;
    mv::PlayerPrefs::Together([store] {
        store->SetProcessReceiveRewardEndGame(0);
        store->SetCurrentIndexRewardEndGame(store->GetCurrentIndexRewardEndGame() + 1);
    });
}

}  // namespace moonvale
