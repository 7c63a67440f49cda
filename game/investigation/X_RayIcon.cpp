/*
 * Runs one spot from hidden to revealed. Fill, called once a frame, measures the glass against the
 * spot, grows or empties the ring, and on a full ring sets Run and raises DoneEVt. From then on it
 * only shows the items while the glass is over the spot, until ResetSpot starts the cycle again.
 */
#include "game/investigation/X_RayIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"

namespace moonvale {
namespace {
void SetShown(const mv::Ref<mv::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void X_RayIcon::ResetSpot() {
    SetShown(ShowItem, false);
    SetShown(TrueItem, false);
    SetShown(WrongItem, false);
    gameObject()->SetActive(true);
    // A reveal tween still running would go on changing the scale, so it is killed before the
    // scale returns to 1.
    mv::Tweens::Kill(&transform());
    transform().SetLocalScale(glm::vec3(1.f));
    fill = 0.f;
    if (fillImage) fillImage->fillAmount = 0.f;
    SetShown(Group, false);
    if (TextTut) TextTut->SetActive(false);
    Done = true;
    Run = false;
}

bool X_RayIcon::GlassOnSpot() const {
    // The casts cut toward zero, so both signs count: 49 units off is 0.98 and becomes 0, while 50
    // off is 1 and misses.
    return static_cast<int>(rawImage.x) == 0 && static_cast<int>(rawImage.y) == 0;
}

void X_RayIcon::Fill(bool pickRight, int level) {
    if (!X_Ray || !fillX_Ray) return;
    // Both share the search view as parent, so anchored positions compare directly.
    rawImage = (X_Ray->anchoredPosition - fillX_Ray->anchoredPosition) / kOnSpot;
    // Steps of 0.016 overshoot to about 1.008; clamping on the next call makes the exact
    // comparison with 1 below work.
    fill = std::clamp(fill, 0.f, 1.f);
    const bool on = GlassOnSpot();
    if (!Run) {
        if (!on) {
            if (TextTut) TextTut->SetActive(false);
            SetShown(Group, false);
            if (Done) {  // an unfinished ring empties as soon as the glass leaves
                fill = 0.f;
                if (fillImage) fillImage->fillAmount = 0.f;
            }
        } else {
            SetShown(Group, true);
            if (TextTut) TextTut->SetActive(level == 1);
            if (fill == 0.f) Done = true;
            if (fill == 1.f) {
                if (TextTut) TextTut->SetActive(false);
                mv::Tweens::Scale(&transform(), 1.5f, 0.5f);
                Done = false;
                // Run closes this whole branch, so the event and the sound come once per
                // ResetSpot.
                Run = true;
                DoneEVt.Invoke(ID);
                if (auto* sound = SoundManager::Instance()) sound->PlayFxSound(GameSound::Card_Found);
            }
            if (Done) {
                fill += kFillStep;
                if (fillImage) fillImage->fillAmount = std::min(fill, 1.f);
            }
        }
    }
    if (fill < 1.f) return;
    if (!on) {
        SetShown(ShowItem, false);
        SetShown(WrongItem, false);
        SetShown(TrueItem, false);
        return;
    }
    SetShown(ShowItem, true);
    // Spot 1 carries the verdict, so only there does pickRight choose between the two images.
    if (ID == 1) {
        SetShown(TrueItem, pickRight);
        SetShown(WrongItem, !pickRight);
    } else {
        SetShown(WrongItem, true);
    }
}

}  // namespace moonvale
