#pragma once
// The lose screen: a free retry (after an interstitial, the role action again)
// that becomes usable after 3.5 s, and a revive for a rewarded video that goes
// straight back to the level scene.
#include "engine/core/Component.h"
#include "game/ui/UICanvas.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace mv {
class Button;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class UiLose : public UICanvas {
public:
    static constexpr float kRetryDelay = 3.f, kRetryFade = 0.5f;

    mv::Ref<mv::Text> txtRetry, txtSkipLevel;
    mv::Ref<mv::Button> btnRetry, btnSkipLevel;
    mv::Ref<mv::Image> imgSkipLevelBg;

    void Awake() override;
    void Show(bool _isShown, bool isHideMain) override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    void OnReward();

private:
    mv::Routine ReviveLater();
    bool leaving_ = false;
    mv::Tween retryFade_;
};

}  // namespace moonvale
