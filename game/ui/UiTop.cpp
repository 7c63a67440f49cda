/*
 * Keeps the coin text, the key slots and the visibility of the bar in step with the player's data
 * and the loaded scenes. Awake fills the coin text and key slots without animation, then later
 * currency events go through UpdateUIHaveAnim: a key redraws and slides the key group, any other
 * type counts the coins and pulses the icon. tmpCoin is the number on show, shared by the direct
 * write and the count-up tween. Scene events only switch the canvas group.
 */
#include "game/ui/UiTop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/ui/KeySlots.h"
#include "game/ui/UiController.h"
#include "game/ui/UiTweens.h"

namespace moonvale {
namespace {
// Level scenes (the role action and the maps) start at this build index.
constexpr int kFirstLevelScene = 2;

int Gold() { return PlayerDataManager::Instance ? PlayerDataManager::Instance->GetGold() : 0; }
int Keys() { return PlayerDataManager::Instance ? PlayerDataManager::Instance->GetKey() : 0; }
}  // namespace

// The callbacks capture this, so their handles are kept and OnDestroy must remove them before the
// object goes away.
void UiTop::Awake() {
    if (btnSetting) btnSetting->onClick.AddListener([this] { OnClickBtnSetting(); });
    if (PlayerDataManager::Instance)
        currencyListener_ = PlayerDataManager::Instance->actionUITop.AddListener([this](TypeItem t) { UpdateUIHaveAnim(t); });
    UpdateUiGold(TypeItem::Coin);
    UpdateLayoutKey(false);
    loadListener_ = mv::SceneManager::AddSceneLoaded([this](mv::Scene*, mv::LoadSceneMode) { FollowScenes(); });
    unloadListener_ = mv::SceneManager::AddSceneUnloaded([this](int) { FollowScenes(); });
}

void UiTop::OnClickBtnSetting() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (auto* ui = GameManager::Instance ? GameManager::Instance->UiController() : nullptr) ui->OpenSetting();
}

void UiTop::OnDestroy() {
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->actionUITop.RemoveListener(currencyListener_);
    mv::SceneManager::RemoveListener(loadListener_);
    mv::SceneManager::RemoveListener(unloadListener_);
}

// One level scene among the loaded ones is enough to hide the bar: indices 1 and 3 give alpha 0,
// index 1 alone gives alpha 1.
void UiTop::FollowScenes() {
    if (!group) return;
    auto loaded = mv::SceneManager::LoadedBuildIndices();
    bool inLevel = std::any_of(loaded.begin(), loaded.end(), [](int i) { return i >= kFirstLevelScene; });
    group->alpha = inLevel ? 0.f : 1.f;
    group->blocksRaycasts = !inLevel;
}

void UiTop::UpdateUiGold(TypeItem type) {
    // Also the counter's own value, so the first animated change counts from here, not from 0.
    if (type == TypeItem::Coin) WriteCoin(tmpCoin = Gold());
}

void UiTop::UpdateUIHaveAnim(TypeItem type) {
    if (type == TypeItem::Key) return UpdateLayoutKey(true);
    SetTextCoin(Gold());
    Pulse();
}

void UiTop::WriteCoin(int coin) {
    if (txtCoin) txtCoin->SetText(std::to_string(coin));
}

// One tween is built on first use and reused, as SetAutoKill(false) keeps it after it completes.
// The end value given at creation is replaced below on every call.
void UiTop::SetTextCoin(int _coin) {
    if (!tweenCoin.IsActive()) {
        tweenCoin = mv::Tweens::To<int>(
                        this, [this] { return tmpCoin; },
                        [this](int v) {
                            tmpCoin = v;
                            WriteCoin(v);
                        },
                        _coin, 0.3f)
                        .SetAutoKill(false)
                        .OnComplete([this] { WriteCoin(tmpCoin = Gold()); });
    }
    // Starting from the number on show avoids a jump when gold changes in mid-count: at 130 on the
    // way to 150, a new total of 180 counts from 130 to 180.
    tweenCoin.ChangeStartValue(tmpCoin).ChangeEndValue(_coin);
    tweenCoin.Restart();
}

void UiTop::Pulse() {
    if (!transCoin) return;
    mv::Transform* t = &transCoin->transform();
    // A pulse still running is dropped and the scale reset, so quick changes in a row do not start
    // from a half-grown coin.
    mv::Tweens::Kill(t);
    t->SetLocalScale(glm::vec3(1.f));
    auto s = mv::Tweens::Sequence();
    s.Append(mv::Tweens::Scale(t, 1.4f, 0.1f)).Append(mv::Tweens::Scale(t, 1.f, 0.05f));
}

void UiTop::UpdateLayoutKey(bool isAni) {
    if (PlayerDataManager::Instance) KeySlots::Layout(listImgKeys, Keys(), PlayerDataManager::Instance->DataTexture);
    if (!isAni || !objKey) return;
    mv::RectTransform* rt = objKey.get();
    // Down to -50 in 1 s, a 1 s stay, then back up to 135 in 1 s.
    UiTweens::AnchorMoveAxis(rt, 1, kKeyShownY, 1.f).OnComplete([rt] {
        UiTweens::AnchorMoveAxis(rt, 1, kKeyRestY, 1.f).SetDelay(1.f);
    });
}

}  // namespace moonvale
