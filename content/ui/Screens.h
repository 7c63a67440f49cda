#pragma once
// Builders of the main scene's screens and overlays, and the popup resources.
// Draw order, lowest first: screens < tutorial < top bar < loading < waiting < message.
#include <vector>

namespace mv {
class GameObject;
class Transform;
}  // namespace mv

namespace moonvale {

class UiController;
class UiMainLobby;
class UiTop;
class UITutorial;
class UISetting;
class PopupGDPR;
class MapUI;

namespace screens {
inline constexpr int kScreensOrder = 0, kTutorialOrder = 10, kTopOrder = 20, kLoadingOrder = 30;
inline constexpr int kWaitingOrder = 40, kMessageOrder = 50;

// A screen-space canvas object at the given draw order.
mv::Transform* MakeCanvas(const char* name, int sortOrder);

// The lobby screen under screens, its captions beside it.
UiMainLobby* BuildLobby(mv::Transform* screens);
void BuildCaptions(mv::Transform* screens, UiMainLobby& lobby);
UiTop* BuildTopBar(mv::Transform* canvas);
mv::GameObject* BuildLoading(mv::Transform* canvas);
UITutorial* BuildTutorial(mv::Transform* canvas);
// The settings screen under screens (inactive).
UISetting* BuildSettings(mv::Transform* screens);
// The consent popup and the level map (a point per level of the catalogue), inactive.
PopupGDPR* BuildConsent(mv::Transform* screens);
MapUI* BuildMap(mv::Transform* screens, const std::vector<int>& levelIds);
// "Popup/PopupRateGame" and the store's review sheet.
void RegisterRatePopup();
// The "popups" showcase: the waiting overlay over a night backdrop.
void BuildPopupShowcase();
// "Popup/PopupDialogCanvas" and "Popup/WaitingCanvas".
void RegisterPopupResources();
}  // namespace screens

}  // namespace moonvale
