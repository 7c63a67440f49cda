/*
 * Reports the player's choice on a result panel through two events that outside code listens to.
 * The result button's own label decides the value ResultLevel carries, so changing that text with
 * SetResultText also changes what a click means.
 */
#include "game/ui/ResultUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace moonvale {

void ResultUI::Initialize() {
    if (wired_) return;  // initialising twice must not double the listeners
    wired_ = true;
    if (ResultBtn) ResultBtn->onClick.AddListener([this] { ClickResultBtn(); });
    if (HomeBtn) HomeBtn->onClick.AddListener([this] { ClickHomeBtn(); });
}

void ResultUI::ClickResultBtn() {
    // A missing ResultTMP reports false, the same as a retry.
    ResultLevel.Invoke(ResultTMP && ResultTMP->text() == "Next");
    Close();
}

void ResultUI::ClickHomeBtn() { GoHomeEvt.Invoke(); }

void ResultUI::SetTilteResult(const std::string& text) {
    if (TitleResult) TitleResult->SetText(text);
}

void ResultUI::SetResultText(const std::string& text) {
    if (ResultTMP) ResultTMP->SetText(text);
}

void ResultUI::SetResultActive(bool active) {
    if (Result) Result->SetActive(active);
}

}  // namespace moonvale
