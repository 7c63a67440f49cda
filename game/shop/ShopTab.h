#pragma once
// One tab of the shop. The active tab deactivates its own object, so the shop
// puts this component on the tab's idle look (OffTab) and keeps the button and
// the selected look outside it: every tab stays tappable whichever is active.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class Button;
class GameObject;
class Image;
}  // namespace mv

namespace moonvale {

class ShopCharacter;

class ShopTab : public mv::Component {
public:
    mv::Ref<mv::Button> btnTab;
    mv::Ref<mv::GameObject> OnTab, OffTab;
    mv::Ref<mv::Image> imgButton;
    mv::Ref<ShopCharacter> shopController;
    bool IsActive = false;

    void OnClickBtnTab();
    void ActiveTab();
    void DisableTab();
    // The tab's index: its place among its siblings.
    int Index() const;
    // Binds the button; done once, when the shop is configured.
    void Bind();

private:
    bool bound_ = false;
};

}  // namespace moonvale
