#pragma once
// The Lycan's mini-game "Win the game": a start card, then one of four card
// layouts by level, each holding its own CardControl.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class Button;
}

namespace moonvale {

class Lycan : public mv::Component {
public:
    mv::Ref<mv::Button> CloseBtn;
    std::vector<mv::Ref<mv::GameObject>> ListCard;  // four layouts, inactive until chosen

    void Start() override;
    void ClickClose();
    // Which of the four layouts a level shows: 1-6, 7-20, 21-30, above 30.
    static int LayoutFor(int level);
    // The layout shown, or -1 before the start card is tapped.
    int shown() const { return shown_; }

private:
    int shown_ = -1;
};

}  // namespace moonvale
