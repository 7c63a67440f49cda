#pragma once
// Shows the ad network's ads: the full-screen card over everything (canvas
// AdOverlay, taking every touch) and the banner at the bottom. While a
// full-screen ad is up the game is suspended as a phone suspends it: time
// stops, and with it routines and frame logic; audio pauses. The card itself
// runs on unscaled time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class AudioSource;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace mv

namespace moonvale {

class AdPresenter : public mv::Component {
public:
    mv::Ref<mv::GameObject> AdOverlay, AdBanner;
    mv::Ref<mv::RectTransform> AdCard, AdArt;
    mv::Ref<mv::Text> AdTitle, AdCountdown, AdCloseText;
    mv::Ref<mv::Image> AdProgress;  // the share of the ad played so far
    mv::Ref<mv::Button> AdClose, AdSkip;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool suspended() const { return suspended_; }

private:
    void Open();
    void Finish();
    void Refresh();

    bool open_ = false, suspended_ = false;
    float savedTimeScale_ = 1.f;
    std::vector<mv::Ref<mv::AudioSource>> paused_;
};

}  // namespace moonvale
