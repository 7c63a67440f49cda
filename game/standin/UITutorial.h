#pragma once
// Stand-in tutorial overlay: the text line and the tutorial object's state.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace moonvale {

class UITutorial : public mv::Component {
public:
    std::string text;
    bool textShown = false;
    bool tutorialActive = false;
    bool tut2Active = false;
    bool texTutMoveShown = false;
    mv::Ref<mv::GameObject> Tut;  // the first tutorial's hand, shown while it runs
    void Awake() override {
        Tut = mv::GameObject::Create("Tut");
        Tut->transform().SetParent(&transform(), false);
        Tut->SetActive(false);
    }
    bool TutorialActive() const { return tutorialActive; }
    void SetActive(bool show) { texTutMoveShown = show; }
    void StartTut2() { tut2Active = true; }
    void StartText(const std::string& t) {
        text = t;
        textShown = true;
    }
    void EndText() { textShown = false; }
    void StartTut() { ShowTut(true); }
    void EndTut() { ShowTut(false); }
    void ShowTut(bool on) {
        tutorialActive = on;
        if (Tut) Tut->SetActive(on);
    }
    void EndTut2() { tut2Active = false; }
};

}  // namespace moonvale
