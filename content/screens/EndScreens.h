#pragma once
// The end-of-level screens, built in code: win, lose and the reward popup.
namespace mv {
class Transform;
}

namespace moonvale {

class UiWin;
class UiLose;
class PopupRewardEndGame;
class SkinModel;

UiWin* BuildUiWinScreen(mv::Transform* canvas);
UiLose* BuildUiLoseScreen(mv::Transform* canvas);
PopupRewardEndGame* BuildRewardPopup(mv::Transform* canvas);

}  // namespace moonvale
