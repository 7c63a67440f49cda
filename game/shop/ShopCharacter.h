#pragma once
// The skin shop: four tabs of paged item grids, a demo figure (or the frame
// circle) that previews the selected item, and the Buy, Video, Equip buttons
// with the Equipped marker. Ownership and equipment live in the player data
// store; buying, unlocking and equipping go through the Wardrobe, so the
// game controller's look follows in the same frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/shop/DataShop.h"
#include "game/shop/RigRenderers.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace mv

namespace moonvale {

class DataTextureSkin;
class IDataSkin;
class PageIndicator;
class ShopContent;
class ShopTab;

class ShopCharacter : public UICanvas {
public:
    ShopCharacter() { closesOnBack = true; }
    enum ButtonSlot { Buy = 0, Video = 1, Equip = 2, Equipped = 3 };
    // Shows a rewarded video; the callback runs only when the reward is earned.
    using RewardedVideo = std::function<void(std::function<void()> onRewarded, const std::string& placement)>;

    std::vector<mv::Ref<ShopContent>> contents;  // one grid per tab, in tab order
    std::vector<mv::Ref<ShopTab>> tabs;
    std::vector<mv::Ref<mv::Button>> listButton;  // ButtonSlot order
    std::vector<mv::Ref<PageIndicator>> listObjTabBottom;
    mv::Ref<mv::Text> txtVideo, txtCoin;
    const DataShop* dataShop = nullptr;
    mv::Ref<mv::CanvasGroup> notEnoughGold;
    mv::Ref<mv::GameObject> DemoCircleObj;
    mv::Ref<mv::Image> DemoCircle;
    mv::Ref<mv::GameObject> DemoModel;
    RigRenderers demoRig;  // HandLeft, Body, HandRight, LegLeft, LegRight, Head of the demo figure
    mv::Ref<mv::Button> btnClose;
    std::map<TypeEquipment, mv::Ref<ShopContent>> shopContentsDictionary;
    IDataSkin* DataSkin = nullptr;
    const moonvale::DataTextureSkin* DataTextureSkin = nullptr;
    int IDTab = -1;
    int currentItem = 0;
    std::optional<DataShop::DataStore> dataItem;  // none until a cell is tapped
    TypeEquipment currentType = TypeEquipment::Circle;
    int idContent = 0;
    RewardedVideo showRewardedVideo;  // the ad facade unless replaced

    void Configure(IDataSkin* dataSkin, const moonvale::DataTextureSkin* dataTextureSkin);
    void Show(bool _isShown, bool isHideMain) override;
    void OnBackPressed() override;

    void ActiveContentTab(int idTab);
    void SetupTabBottom(int currentTab, int countTab);
    void SetUpButton(TypeEquipment kind);
    void ButtonLocked(const DataShop::DataStore& data, TypeEquipment kind);
    void ButtonUnLocked(TypeEquipment kind, int id);
    void SetSkinModel(const std::shared_ptr<mv::Texture>& texture);
    void SetEyeModel(const std::shared_ptr<mv::Texture>& texture);
    void SetMouthModel(const std::shared_ptr<mv::Texture>& texture);
    void InitTut();
    void EndTut();

    void OnClickBuyBtn();
    void OnClickVideoBtn();
    void OnRewardedVideo();
    void OnClickEquippBtn();

    void Update() override;

private:
    struct PendingVideo {
        TypeEquipment kind;
        DataShop::DataStore item;
    };
    void BindButtons();
    void ShowButton(ButtonSlot slot, bool on);
    void HideButtons();
    void ShowPlayerLook();
    void Preview(TypeEquipment kind, int idx);
    void RefreshTags();
    bool Selected(TypeEquipment kind, int id) const;
    int GridIndex(const ShopContent* grid) const;
    mv::Routine EndTutLater();

    bool bound_ = false;
    std::optional<PendingVideo> pendingVideo_;
    mv::RoutineHandle endTut_;
};

}  // namespace moonvale
