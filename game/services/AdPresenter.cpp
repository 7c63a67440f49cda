/*
 * Puts the network's current ad on screen and suspends the game behind it. Update polls
 * HouseAdNetwork and compares it with open_: an ad that appears leads to Open, one that is gone
 * leads to Finish, and Refresh redraws the texts and buttons in between. Open saves the time scale
 * and the audio sources it pauses, and Finish gives them back, so the two must stay paired.
 */
#include "game/services/AdPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/HouseAdNetwork.h"

namespace moonvale {
namespace {
constexpr float kCardBelow = -1500.f;  // where the card slides up from

// The persistent scene is added by hand because the loop covers just the scenes that SceneManager
// counts.
std::vector<mv::GameObject*> AllRoots() {
    std::vector<mv::GameObject*> roots;
    auto add = [&roots](mv::Scene* s) {
        if (!s) return;
        for (mv::GameObject* go : s->GetRootGameObjects()) roots.push_back(go);
    };
    for (int i = 0; i < mv::SceneManager::sceneCount(); ++i) add(mv::SceneManager::GetSceneAt(i));
    add(mv::Engine::Get().DontDestroyScene());
    return roots;
}
}  // namespace

void AdPresenter::Start() {
    // Both buttons only ask the network to close; the overlay comes down when Update next finds no
    // ad showing.
    if (AdClose) AdClose->onClick.AddListener([] { HouseAdNetwork::Get().Close(); });
    if (AdSkip) AdSkip->onClick.AddListener([] { HouseAdNetwork::Get().Close(); });
    if (AdOverlay) AdOverlay->SetActive(false);
    if (AdBanner) AdBanner->SetActive(false);
}

void AdPresenter::OnDestroy() {
    // Without this, destroying the presenter during an ad would leave the time scale at 0 and the
    // sources paused.
    if (open_) Finish();
}

void AdPresenter::Update() {
    HouseAdNetwork& net = HouseAdNetwork::Get();
    const bool showing = net.showing().has_value();
    if (showing && !open_) Open();
    // Must come before Refresh, which dereferences showing() and needs an ad to be there.
    if (!showing && open_) Finish();
    if (open_) Refresh();
    // Worked out after the opening and closing above, so the banner gives way in the same frame as
    // an overlay opens.
    const bool banner = net.bannerShown() && net.IsAvailable(AdSlot::Banner) && !open_;
    if (AdBanner && AdBanner->activeSelf() != banner) AdBanner->SetActive(banner);
}

void AdPresenter::Open() {
    open_ = true;
    if (AdOverlay) AdOverlay->SetActive(true);
    if (AdCard) {
        // The card slides up and its art bobs, on unscaled time: the game's time is stopped.
        AdCard->anchoredPosition.y = kCardBelow;
        // The card is passed as the tween's target so that Finish can kill it by that key; the
        // lambdas hold a Ref and check it in case the card is destroyed mid-slide.
        mv::Tweens::To<float>(AdCard.get(), [c = AdCard] { return c ? c->anchoredPosition.y : 0.f; },
                              [c = AdCard](float y) {
                                  if (c) c->anchoredPosition.y = y;
                              },
                              0.f, 0.45f)
            .SetEase(mv::Ease::OutBack)
            .SetUpdate(true);
    }
    if (AdArt) {
        const float y = AdArt->anchoredPosition.y;
        mv::Tweens::To<float>(AdArt.get(), [a = AdArt] { return a ? a->anchoredPosition.y : 0.f; },
                              [a = AdArt](float v) {
                                  if (a) a->anchoredPosition.y = v;
                              },
                              y + 26.f, 0.9f)
            .SetEase(mv::Ease::InOutSine)
            .SetLoops(-1, mv::LoopType::Yoyo)
            .SetUpdate(true);
    }
    // Suspended as on a phone: time (and with it routines and frame logic), audio.
    suspended_ = true;
    // Has to be read before the scale is set to 0, or Finish would restore a stopped game.
    savedTimeScale_ = mv::Engine::Get().timeScale();
    mv::Engine::Get().SetTimeScale(0.f);
    paused_.clear();
    for (mv::GameObject* root : AllRoots())
        for (mv::AudioSource* a : root->GetComponentsInChildren<mv::AudioSource>(true))
            if (a->isPlaying()) {
                a->Pause();
                paused_.emplace_back(a);
            }
    Refresh();
}

void AdPresenter::Finish() {
    open_ = false;
    // The art's tween loops without end, so it has to be killed here.
    if (AdArt) mv::Tweens::Kill(AdArt.get());
    if (AdCard) mv::Tweens::Kill(AdCard.get());
    if (AdOverlay) AdOverlay->SetActive(false);
    if (!suspended_) return;
    suspended_ = false;
    // A reward paid on the close may already have set the game going again.
    if (mv::Engine::Exists() && mv::Engine::Get().timeScale() == 0.f) mv::Engine::Get().SetTimeScale(savedTimeScale_);
    for (auto& a : paused_)
        if (a) a->UnPause();
    paused_.clear();
}

void AdPresenter::Refresh() {
    const ShowingAd& ad = *HouseAdNetwork::Get().showing();
    // Rounds up so the count reaches 0 only when the time is spent: 4.2 of 5 seconds elapsed still
    // shows 1. The max covers an elapsed time beyond the length.
    const int left = std::max(0, static_cast<int>(std::ceil(ad.length - ad.elapsed)));
    std::string title, countdown, close = "CLOSE";
    bool skip = false;
    switch (ad.slot) {
        case AdSlot::Rewarded:
            title = "Moonvale Mysteries";
            countdown = ad.complete ? "Reward earned!" : "Reward in " + std::to_string(left);
            // Skip is offered only on a rewarded ad that is not yet complete.
            skip = !ad.complete;
            break;
        case AdSlot::AppOpen:
            title = "Welcome back to Moonvale";
            close = "Continue to app";
            break;
        default:
            title = "New cases every night";
            countdown = ad.complete ? "" : std::to_string(left);
            break;
    }
    if (AdTitle) AdTitle->SetText(title);
    // A zero length shows a full bar instead of dividing by zero.
    if (AdProgress) AdProgress->fillAmount = ad.length > 0.f ? std::clamp(ad.elapsed / ad.length, 0.f, 1.f) : 1.f;
    if (AdCountdown) {
        // An empty countdown hides the label, as for the app-open ad and a completed interstitial.
        AdCountdown->gameObject()->SetActive(!countdown.empty());
        AdCountdown->SetText(countdown);
    }
    if (AdCloseText) AdCloseText->SetText(close);
    if (AdClose) AdClose->gameObject()->SetActive(ad.closable());
    if (AdSkip) AdSkip->gameObject()->SetActive(skip);
}

}  // namespace moonvale
