#pragma once
// The tutorial overlay over a level: a hand that draws a path (levels 1 and 2,
// until the first touch), a hand that sweeps left and right (level 5), the
// line-up's hint text and a banner that announces the verdict. It holds no game
// logic: the in-game state, the line-up and the UI controller say when each shows.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/ui/UICanvas.h"

namespace mv {
class GameObject;
class Text;
}  // namespace mv

namespace moonvale {

class UITutorial : public UICanvas {
public:
    mv::Ref<mv::GameObject> Tut, Hand, TexTutMove, Tut2, Hand2, Bg_textTut;
    mv::Ref<mv::Text> TextTut;
    mv::Sequence sequenceTut, sequenceTut2;

    mv::GameObject* tut() const { return Tut.get(); }
    mv::GameObject* tut2() const { return Tut2.get(); }
    bool TutorialActive() const;

    void Awake() override;
    void OnDestroy() override;
    void StartTut();
    void EndTut();
    void StartTut2();
    void EndTut2();
    void SetActive(bool Show);
    void StartText(const std::string& text);
    void EndText();
    void SetTextTus(const std::string& text);
    void InitTut();
    void InitTut2();

private:
    mv::Routine ShowAfter(float seconds, mv::GameObject* target, mv::Sequence sequence);
};

}  // namespace moonvale
