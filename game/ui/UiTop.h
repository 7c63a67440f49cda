#pragma once
// The top bar above the screens: the coin pill counts up on every coin change
// and its coin pulses; the key group slides into view when a key arrives. It
// hides while a level's scenes are loaded.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/progress/TypeItem.h"

namespace mv {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace mv

namespace moonvale {

class UiTop : public mv::Component {
public:
    static constexpr float kKeyRestY = 135.f, kKeyShownY = -50.f;

    mv::Ref<mv::Text> txtCoin;
    mv::Ref<mv::Button> btnSetting;
    mv::Ref<mv::RectTransform> transCoin;
    std::vector<mv::Ref<mv::Image>> listImgKeys;
    mv::Ref<mv::RectTransform> objKey;
    // The bar's own fade: hidden (and letting taps through) while a level is loaded.
    mv::Ref<mv::CanvasGroup> group;
    mv::Tween tweenCoin;
    int tmpCoin = 0;

    void Awake() override;
    void OnDestroy() override;
    // Opens the settings screen, as the lobby's button does.
    void OnClickBtnSetting();
    void UpdateUiGold(TypeItem type);
    void UpdateUIHaveAnim(TypeItem type);
    void SetTextCoin(int _coin);
    void UpdateLayoutKey(bool isAni);

private:
    void WriteCoin(int coin);
    void Pulse();
    void FollowScenes();
    int currencyListener_ = 0, loadListener_ = 0, unloadListener_ = 0;
};

}  // namespace moonvale
