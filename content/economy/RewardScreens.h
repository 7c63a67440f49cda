#pragma once
// Builders of the lucky wheel screen and the key-chest popup, and the lobby's
// wheel button.
namespace mv {
class Transform;
}

namespace moonvale {

class LuckyWheel;
class PopupChestKey;
class UiController;
class UiMainLobby;

namespace screens {
LuckyWheel* BuildLuckyWheel(mv::Transform* screens);
PopupChestKey* BuildChestPopup(mv::Transform* screens);
// The lobby button that opens the wheel, with a red dot while a free spin is ready,
// and the object that runs the wheel's countdown while the wheel is hidden.
void BuildWheelButton(UiMainLobby& lobby, UiController& ui);
}  // namespace screens

}  // namespace moonvale
