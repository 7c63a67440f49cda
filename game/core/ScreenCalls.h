#pragma once
// Calls every screen makes on the game controller's UI, in one place: the
// loading overlay, and where the displayed model (the accused) stands.
namespace mv {
class Transform;
}

namespace moonvale {

// UiController.OpenLoading when a controller exists (tests may build screens alone).
void OpenLoadingOverlay(bool show);
// Moves the displayed model under slot (a screen's model slot), keeping its placement.
void HoldDisplayedModel(mv::Transform* slot);

}  // namespace moonvale
