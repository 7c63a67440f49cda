#pragma once
// Stand-in win screen until the end-of-level screens are built: Collect pays
// the level's coin bonus and returns to the lobby.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class Text;
}  // namespace mv

namespace moonvale {

class UiWin : public UICanvas {
public:
    mv::Ref<mv::Button> btnCollectGold;
    mv::Ref<mv::Text> txtCoin;
    int Gold = 0;

    void Awake() override;
    virtual void Init(int gold);
    virtual void CalculateGold(int gold) { Gold = gold; }
    void OnClickBtnNoThank();

private:
    mv::Routine GoToLobby();
};

}  // namespace moonvale
