/*
 * Closes the popup through Show when its background button, if set, is clicked.
 */
#include "game/ui/UICanvasPopup.h"

#include "engine/ui/Button.h"

namespace moonvale {

void UICanvasPopup::Awake() {
    if (btnBG) btnBG->onClick.AddListener([this] { OnClickBG(); });
}

void UICanvasPopup::OnClickBG() { Show(false, true); }

}  // namespace moonvale
