/*
 * Collects a star rating and, for five stars, runs the store's review flow. Picking a star swaps
 * the no-thanks button for the confirm button; Confirm then either closes the popup or starts
 * RequestForReview. That routine asks for the review info, launches the review with it if the
 * request succeeded, and closes the popup, waiting for a callback after each call. The reviewing_
 * flag covers the routine from start to end.
 */
#include "game/ui/PopupRateGame.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/services/InAppReview.h"
#include "game/ui/WaitingCanvas.h"

namespace moonvale {
namespace {
void ButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}
void SetShown(const mv::Ref<mv::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}
}  // namespace

void PopupRateGame::OnAwake() {
    SetInstance(this);
    // Hidden quietly: being created is not a tap, so no button sound.
    if (!isShow) gameObject()->SetActive(false);
    if (btnConfirm) btnConfirm->onClick.AddListener([this] { Confirm(); });
    if (btnNoThanks) btnNoThanks->onClick.AddListener([this] { Hide(); });
    // Buttons count from 0 and stars from 1: the third button, i = 2, reports 3 stars. The index
    // is captured by value, so each listener keeps its own.
    for (size_t i = 0; i < listBtnStar.size(); ++i)
        if (listBtnStar[i]) listBtnStar[i]->onClick.AddListener([this, i] { OnClickStar(static_cast<int>(i) + 1); });
    PaintStars(0);
    star = 0;
}

void PopupRateGame::PaintStars(int full) {
    for (size_t i = 0; i < listImgStar.size(); ++i) {
        // With full = 3, images 0 to 2 take sprite 1 and the rest sprite 0. If the sprite list is
        // too short, the image keeps what it had.
        const size_t sprite = static_cast<int>(i) < full ? 1 : 0;
        if (listImgStar[i] && sprite < listSprStar.size()) listImgStar[i]->sprite = listSprStar[sprite];
    }
}

void PopupRateGame::Show() {
    isShow = true;
    gameObject()->SetActive(true);
    transform().SetAsLastSibling();
    SetShown(btnConfirm, false);
    SetShown(btnNoThanks, true);
}

void PopupRateGame::OnClickStar(int index) {
    star = index;
    PaintStars(index);
    ButtonSound();
    SetShown(btnConfirm, true);
    SetShown(btnNoThanks, false);
}

void PopupRateGame::Confirm() {
    if (star < 5) {
        Hide();
        return;
    }
    if (reviewing_) return;  // one review request at a time
    StartCoroutine(RequestForReview());
    ButtonSound();
}

// The answers arrive through callbacks that may outlive this routine (the popup
// destroyed mid-flow), so they write into shared state, never into the frame.
mv::Routine PopupRateGame::RequestForReview() {
    struct Flow {
        bool answered = false, ended = false;
        ReviewErrorCode requestError = ReviewErrorCode::NoError, launchError = ReviewErrorCode::NoError;
        std::shared_ptr<ReviewInfo> info;
    };
    auto flow = std::make_shared<Flow>();
    Flow* state = flow.get();  // the frame keeps flow alive; the waits only read it
    // Set before the first wait, so another press on Confirm while the request is pending returns
    // early.
    reviewing_ = true;
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, 15.f);
    InAppReview::RequestReviewFlow([flow](std::shared_ptr<ReviewInfo> info, ReviewErrorCode e) {
        flow->answered = true;
        flow->requestError = e;
        flow->info = std::move(info);
    });
    co_await mv::WaitUntil([state] { return state->answered; });
    // A failed request is only logged and no review is launched; the overlay and the popup still
    // close below.
    if (flow->requestError != ReviewErrorCode::NoError) {
        mv::Debug::Log(ReviewErrorName(flow->requestError));
    } else {
        _playReviewInfo = flow->info;
        InAppReview::LaunchReviewFlow(_playReviewInfo, [flow](ReviewErrorCode e) {
            flow->ended = true;
            flow->launchError = e;
        });
        co_await mv::WaitUntil([state] { return state->ended; });
        _playReviewInfo.reset();
        if (flow->launchError != ReviewErrorCode::NoError) mv::Debug::Log(ReviewErrorName(flow->launchError));
    }
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Hide();
    // Switched off directly, because Hide would play the button sound without a press.
    gameObject()->SetActive(false);
    reviewing_ = false;
}

void PopupRateGame::Hide() {
    gameObject()->SetActive(false);
    ButtonSound();
}

}  // namespace moonvale
