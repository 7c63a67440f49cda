/*
 * Switches a screen between open and closed, doing the work and firing ActionOpen or ActionClose
 * only on a real change of isShow.
 */
#include "game/ui/UICanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace moonvale {

void UICanvas::Show(bool _isShown, bool) {
    if (_isShown == isShow) {
        // Opening an open screen only brings it to the top again.
        if (_isShown && isAutoSetSortingLayer) transform().SetAsLastSibling();
        return;
    }
    // Set before the callbacks, so a Show(false) from inside ActionClose returns early instead of
    // closing twice.
    isShow = _isShown;
    if (!_isShown) {
        // Runs while the object is still active.
        if (ActionClose) ActionClose();
        if (!isDisableWhenClosed && isDestroyWhenClosed) mv::Destroy(gameObject());
        else gameObject()->SetActive(false);
        return;
    }
    if (isAutoSetSortingLayer) transform().SetAsLastSibling();
    gameObject()->SetActive(true);
    if (ActionOpen) ActionOpen();
}

void UICanvas::OnBackPressed() { Show(false, true); }

mv::RectTransform* UICanvas::Rect() {
    if (!rect_) rect_ = GetComponent<mv::RectTransform>();
    return rect_.get();
}

}  // namespace moonvale
