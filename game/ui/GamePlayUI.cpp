/*
 * Passes an owner's callbacks, texts and visibility on to whichever widgets are bound; a call for
 * an unbound widget does nothing.
 */
#include "game/ui/GamePlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace moonvale {

// The action joins those already on the button instead of replacing them, so calling this twice
// makes one press run both.
void GamePlayUI::OnClickAccuse(std::function<void()> action) {
    if (Accuse) Accuse->onClick.AddListener(std::move(action));
}

void GamePlayUI::OnClickClose(std::function<void()> action) {
    if (CloseBtn) CloseBtn->onClick.AddListener(std::move(action));
}

void GamePlayUI::SetResultText(const std::string& text) {
    if (result) result->SetText(text);
}

void GamePlayUI::SetResultActive(bool active) {
    if (result) result->gameObject()->SetActive(active);
}

void GamePlayUI::SetAccuseActice(bool active) {
    if (Accuse) Accuse->gameObject()->SetActive(active);
}

void GamePlayUI::SetTitleTMP(const std::string& text) {
    if (TitleTMP) TitleTMP->SetText(text);
}

}  // namespace moonvale
