#pragma once
// The base of every screen and most popups: shown and hidden with Show, closed
// with OnBackPressed. A closed screen is deactivated (or destroyed), so its
// fields and reusable tweens survive until it opens again.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class RectTransform;
}

namespace moonvale {

class UICanvas : public mv::Component {
public:
    bool isDestroyWhenClosed = false;  // only when isDisableWhenClosed is false
    bool isDisableWhenClosed = true;
    bool isAutoSetSortingLayer = true;  // opening moves the screen last among its siblings
    // Whether the back key closes this screen when it is the topmost one shown.
    bool closesOnBack = false;
    std::function<void()> ActionOpen, ActionClose;

    virtual void Show(bool _isShown, bool isHideMain);
    virtual void OnBackPressed();
    bool IsShow() const { return isShow; }
    mv::RectTransform* Rect();

protected:
    bool isShow = false;

private:
    mv::Ref<mv::RectTransform> rect_;
};

}  // namespace moonvale
