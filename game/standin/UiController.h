#pragma once
// Stand-in UI controller: a loading object, the end-of-level screens and the two
// verdict screens, each a child object shown when opened.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace moonvale {

class UITutorial;
class ShopCharacter;

class UiController : public mv::Component {
public:
    mv::Ref<UITutorial> uiTutorial;
    mv::Ref<mv::GameObject> loading, uiWin, uiLose, roundAsk, xRay;
    int winGold = 0;  // the won level's coin bonus, paid by the Collect button
    mv::Ref<moonvale::ShopCharacter> ShopCharacter;

    void Awake() override;
    void Init();
    void OpenShopCharacter();
    void OpenLoading(bool show);
    void OpenRoundAsk();
    void OpenX_Ray();
    void OpenUiWin();
    void OpenUiLose();

private:
    mv::GameObject* Screen(const char* name);
    void OnClickBtnNoThank();
    void OnClickBtnRetry();
    void Verdict(bool xRaySearch);
    mv::Routine GoToLobby();
};

}  // namespace moonvale
