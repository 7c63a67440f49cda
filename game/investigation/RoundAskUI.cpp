/*
 * Shows the question, its answers and a marker for the score, and passes taps on as callbacks;
 * which answer is right is decided in RoundAsk. Show fires ShowObject, through which RoundAsk
 * starts or resets its round. Answers come either as texts or as two picture buttons, and Correct
 * and InCorrect move the marker whose position RoundAsk reads at the end.
 */
#include "game/investigation/RoundAskUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenCalls.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"

namespace moonvale {
namespace {
void SetShown(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
// Serves components, by way of their game object; a Ref to a GameObject picks the plain function
// above.
template <class C>
void SetShown(const mv::Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void SetText(const mv::Ref<mv::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
void SetPicture(const mv::Ref<mv::Image>& image, bool active, const std::shared_ptr<mv::Sprite>& sprite) {
    if (!image) return;
    image->gameObject()->SetActive(active);
    // Set when hiding too, so passing null drops the old picture.
    image->sprite = sprite;
}
}  // namespace

void RoundAskUI::Awake() { OpenLoadingOverlay(false); }

void RoundAskUI::Show(bool _isShown, bool isHideMain) {
    UICanvas::Show(_isShown, isHideMain);
    if (_isShown) HoldDisplayedModel(transform().Find("ModelSlot"));
    SetShown(ShowResult, _isShown);
    ShowObject.Invoke(_isShown);
    if (!_isShown) {
        SetShown(CorrectText, false);
        SetShown(WrongText, false);
        if (Result) {
            // The tween goes first, since one still running would write its own position over the
            // reset. RoundAsk takes the sign of x as the result, so a new round has to start from
            // 0.
            mv::Tweens::Kill(Result.get());
            Result->anchoredPosition.x = 0.f;
        }
    }
    OpenLoadingOverlay(false);
}

void RoundAskUI::SetQuestionActive(bool active) { SetShown(Questions, active); }

// Not symmetric: false hides the text answers and the picture buttons, while true brings back the
// text answers alone.
void RoundAskUI::SetAnswerActive(bool active) {
    SetShown(Answer, active);
    if (!active) {
        SetShown(Image1Btn, false);
        SetShown(Image2Btn, false);
    }
}

void RoundAskUI::SetAnswerImageActive(bool active) {
    SetShown(Image1Btn, active);
    SetShown(Image2Btn, active);
    SetShown(Answer, !active);
}

void RoundAskUI::SetTextQuestion(const std::string& text) { SetText(QuestionTMP, text); }
void RoundAskUI::SetTextAnswer1(const std::string& text) { SetText(Answer1TMP, text); }
void RoundAskUI::SetTextAnswer2(const std::string& text) { SetText(Answer2TMP, text); }
void RoundAskUI::SetImage1Active(bool active, const std::shared_ptr<mv::Sprite>& s) { SetPicture(imageAnswer1, active, s); }
void RoundAskUI::SetImage2Active(bool active, const std::shared_ptr<mv::Sprite>& s) { SetPicture(imageAnswer2, active, s); }

void RoundAskUI::SetAnswerImage1ctive(const std::shared_ptr<mv::Sprite>& s) {
    if (imageButton1) imageButton1->sprite = s;
}
void RoundAskUI::SetAnswerImage2Active(const std::shared_ptr<mv::Sprite>& s) {
    if (imageButton2) imageButton2->sprite = s;
}

void RoundAskUI::ClickAnswer1(std::function<void()> action) {
    // A slot's text button and picture button share one action, so RoundAsk::Answer needs no case
    // for the kind in use.
    for (auto* b : {Answer1Btn.get(), Image1Btn.get()})
        if (b) b->onClick.AddListener(action);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void RoundAskUI::ClickAnswer2(std::function<void()> action) {
    for (auto* b : {Answer2Btn.get(), Image2Btn.get()})
        if (b) b->onClick.AddListener(action);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void RoundAskUI::MoveMarker(float dx) {
    if (!Result) return;
    mv::RectTransform* marker = Result.get();
    // From where the marker is heading, so two quick answers both count.
    mv::Tweens::Kill(marker, true);
    glm::vec2 to{marker->anchoredPosition.x + dx, 50.f};
    // The marker is also the tween's target, by which the Kill calls here and in Show find it. The
    // move takes 0.4 seconds and is over before RoundAsk::Wait reads x, two seconds after the last
    // answer.
    mv::Tweens::To<glm::vec2>(
        marker, [marker] { return marker->anchoredPosition; }, [marker](glm::vec2 v) { marker->anchoredPosition = v; },
        to, 0.4f);
}

void RoundAskUI::Correct() {
    MoveMarker(kMarkerStep);
    SetShown(CorrectText, true);
    SetShown(WrongText, false);
}

void RoundAskUI::InCorrect() {
    MoveMarker(-kMarkerStep);
    SetShown(WrongText, true);
    SetShown(CorrectText, false);
}

// Covers the text buttons; the picture buttons keep their state.
void RoundAskUI::DisableButton() {
    for (auto* b : {Answer1Btn.get(), Answer2Btn.get()})
        if (b) b->SetInteractable(false);
}

void RoundAskUI::EnableButton() {
    for (auto* b : {Answer1Btn.get(), Answer2Btn.get()})
        if (b) b->SetInteractable(true);
}

}  // namespace moonvale
