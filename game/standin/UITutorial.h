#pragma once
// Stand-in tutorial overlay: the text line and the tutorial object's state.
#include <string>

#include "engine/core/Component.h"

namespace moonvale {

class UITutorial : public mv::Component {
public:
    std::string text;
    bool textShown = false;
    bool tutorialActive = false;
    bool TutorialActive() const { return tutorialActive; }
    void StartText(const std::string& t) {
        text = t;
        textShown = true;
    }
    void EndText() { textShown = false; }
    void StartTut() { tutorialActive = true; }
    void EndTut() { tutorialActive = false; }
    void EndTut2() { tutorialActive = false; }
};

}  // namespace moonvale
