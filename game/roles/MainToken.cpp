/*
 * Turns a tap on a face-down card into a flip and hands the card's ID to the judge found on
 * gameControl. The judge knows how many cards are up; the card only refuses taps that cannot
 * count, and shrinks itself away in TurnOff.
 */
#include "game/roles/MainToken.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/roles/CardJudge.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {

void MainToken::Start() {
    if (Token) Token->onClick.AddListener([this] { ClickToken(); });
}

CardJudge* MainToken::Judge() const { return gameControl ? gameControl->GetComponent<CardJudge>() : nullptr; }

bool MainToken::ShowsBack() const { return image && image->sprite == back; }

void MainToken::ShowBack() {
    if (image) image->sprite = back;
}

void MainToken::ClickToken() {
    RoleFeedback::Play(GameSound::Card_Open);
    onClick = true;
    CardJudge* judge = Judge();
    if (!judge) {
        // A card laid out without its judge cannot be played; say so once.
        if (!warned_) mv::Debug::LogWarning("MainToken: no card judge on gameControl; the tap is ignored");
        warned_ = true;
        return;
    }
    if (matched || !ShowsBack() || judge->TwoCardsUp()) return;
    if (image && faceIndex >= 0 && faceIndex < static_cast<int>(faces.size())) image->sprite = faces[faceIndex];
    judge->AddVisibleFace(ID);
    judge->CheckMatch();
}

void MainToken::TurnOff() {
    // The callback holds a Ref to the object instead of this, so a card destroyed during the
    // shrink is found gone and left alone.
    mv::Ref<mv::GameObject> go(gameObject());
    mv::Tweens::Scale(&transform(), 0.f, kShrink).OnComplete([go] {
        if (go) go->SetActive(false);
    });
}

}  // namespace moonvale
