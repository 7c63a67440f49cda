#pragma once
// An in-level panel: an accuse button, a result line, a close button and a title.
// Scenes may place and bind it; the line-up uses its own accuse button.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseUIElement.h"

namespace mv {
class Button;
class Text;
}  // namespace mv

namespace moonvale {

class GamePlayUI : public BaseUIElement {
public:
    mv::Ref<mv::Button> Accuse, CloseBtn;
    mv::Ref<mv::Text> result, TitleTMP;

    void OnClickAccuse(std::function<void()> action);
    void OnClickClose(std::function<void()> action);
    void SetResultText(const std::string& text);
    void SetResultActive(bool active);
    void SetAccuseActice(bool active);
    void SetTitleTMP(const std::string& text);
};

}  // namespace moonvale
