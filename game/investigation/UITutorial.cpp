/*
 * Prepares two endless hand animations in Awake and keeps them rewound until they are wanted.
 * StartTut and StartTut2 wait, show their group and play its sequence; EndTut and EndTut2 hide the
 * group and rewind, so the same sequence can be played again. The text banner is separate and is
 * switched directly.
 */
#include "game/investigation/UITutorial.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiTweens.h"

namespace moonvale {
namespace {
// The first hand's path, one 0.2 s step each, after the joined opening pair.
constexpr glm::vec2 kPath[] = {{230, -105}, {168, -195}, {84, -180}, {-35, -33}, {-150, -35},
                               {-190, -100}, {-160, -170}, {-51, -190}, {15, -100}};
// Also the pause at the end of a loop: the opening pair, nine path points and the pause make 11
// steps, or 2.2 s a round.
constexpr float kStep = 0.2f;

void SetShown(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void UITutorial::Awake() {
    InitTut();
    InitTut2();
    SetShown(Tut, false);
    SetShown(Tut2, false);
    SetShown(Bg_textTut, false);
}

void UITutorial::OnDestroy() {
    // Both sequences loop forever and are built on raw pointers to the hands, so they have to be
    // ended with the overlay.
    sequenceTut.Kill();
    sequenceTut2.Kill();
}

bool UITutorial::TutorialActive() const { return Tut && Tut->activeSelf(); }

void UITutorial::InitTut() {
    if (!Hand) return;
    mv::RectTransform* hand = mv::RectTransform::Of(Hand.get());
    auto step = [hand](glm::vec2 to) { return UiTweens::AnchorMove(hand, to, kStep).SetEase(mv::Ease::OutQuad); };
    sequenceTut = mv::Tweens::Sequence();
    // Two moves at once: the later one writes last each frame, so the hand follows it.
    sequenceTut.Append(step({110, -20})).Join(step({180, -30}));
    for (glm::vec2 p : kPath) sequenceTut.Append(step(p));
    // With auto-kill off the sequence survives for EndTut to rewind and StartTut to play again.
    sequenceTut.AppendInterval(kStep).SetLoops(-1).SetAutoKill(false);
    sequenceTut.Rewind();
}

void UITutorial::InitTut2() {
    if (!Hand2) return;
    mv::RectTransform* hand = mv::RectTransform::Of(Hand2.get());
    sequenceTut2 = mv::Tweens::Sequence();
    // The scale and the first sweep start together: left until 0.8 s, right until 1.6 s, then a
    // 0.3 s pause, so a round lasts 1.9 s.
    sequenceTut2.Append(mv::Tweens::Scale(&Hand2->transform(), 1.f, 0.4f).SetEase(mv::Ease::OutQuad))
        .Join(UiTweens::AnchorMoveAxis(hand, 0, -250.f, 0.8f))
        .Append(UiTweens::AnchorMoveAxis(hand, 0, 250.f, 0.8f))
        .AppendInterval(0.3f)
        .SetLoops(-1)
        .SetAutoKill(false);
    sequenceTut2.Rewind();
}

void UITutorial::StartTut() { StartCoroutine(ShowAfter(1.5f, Tut.get(), sequenceTut)); }
void UITutorial::StartTut2() { StartCoroutine(ShowAfter(2.5f, Tut2.get(), sequenceTut2)); }

// The parameters are taken by value because they must live in the coroutine across the wait, after
// the caller has returned.
mv::Routine UITutorial::ShowAfter(float seconds, mv::GameObject* target, mv::Sequence sequence) {
    co_await mv::Wait(seconds);
    // The overlay outlives its children (they are never destroyed on their own).
    if (target) target->SetActive(true);
    sequence.Play();
}

void UITutorial::EndTut() {
    SetShown(Tut, false);
    sequenceTut.Rewind();
}

void UITutorial::EndTut2() {
    SetShown(Tut2, false);
    sequenceTut2.Rewind();
}

// Switches only the TexTutMove hint, not the overlay as a whole.
void UITutorial::SetActive(bool Show) { SetShown(TexTutMove, Show); }

void UITutorial::StartText(const std::string& text) {
    SetShown(Bg_textTut, true);
    SetTextTus(text);
}

void UITutorial::EndText() { SetShown(Bg_textTut, false); }

// Changes the words without showing the banner; StartText does both.
void UITutorial::SetTextTus(const std::string& text) {
    if (TextTut) TextTut->SetText(text);
}

}  // namespace moonvale
