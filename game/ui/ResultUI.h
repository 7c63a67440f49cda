#pragma once
// A result panel: a title, a next/retry button and a home button. The result
// button reports true when it reads "Next" (else a retry), then closes.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/BaseUIElement.h"

namespace mv {
class Button;
class GameObject;
class Text;
}  // namespace mv

namespace moonvale {

class ResultUI : public BaseUIElement {
public:
    mv::Ref<mv::Text> TitleResult, ResultTMP;
    mv::Ref<mv::Button> ResultBtn, HomeBtn;
    mv::Ref<mv::GameObject> Result;
    mv::Event<bool> ResultLevel;
    mv::Event<> GoHomeEvt;

    void Initialize() override;
    void ClickResultBtn();
    void ClickHomeBtn();
    void SetTilteResult(const std::string& text);
    void SetResultText(const std::string& text);
    void SetResultActive(bool active);

private:
    bool wired_ = false;
};

}  // namespace moonvale
