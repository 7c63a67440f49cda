/*
 * Assembles the skin shop in code and returns its ShopCharacter with the references to tabs,
 * grids, buttons, dots, demo figure and alert filled in. Build makes a full-screen root, then each
 * helper adds its part under that root and stores the pointers on the shop. Creation order
 * matters, because later siblings lie over earlier ones. Cells and pages are not placed here: they
 * are handed to each grid as prefabs. The root is switched off at the end, so the screen stays
 * hidden until it is activated.
 */
#include "content/shop/ShopScreen.h"

#include <glm/gtc/quaternion.hpp>

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/rig/Figure.h"
#include "content/shop/CenterRow.h"
#include "content/shop/ShopScreenArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModel.h"
#include "game/shop/ItemSkinShop.h"
#include "game/shop/PageIndicator.h"
#include "game/shop/ShopCharacter.h"
#include "game/shop/ShopContent.h"
#include "game/shop/ShopTab.h"

namespace moonvale {

namespace {
using palette::Rgb;

// Layout, top-left canvas units on the 1080 x 1920 reference screen.
// Everything stands clear of the ad banner along the foot of the screen (from 1785 down).
constexpr float kStageFeet = 740.f, kButtonsY = 875.f, kTabsY = 1015.f, kGridY = 1410.f, kDotsY = 1760.f;
// Three columns and two rows of these cells make up one grid view; BuildGrid derives the viewport
// from them.
constexpr glm::vec2 kCell{290.f, 290.f}, kCellGap{26.f, 22.f};

// One category of the shop: object name, visible caption, equipment kind and the ArtLibrary sprite
// used as the tab's icon.
struct Tab {
    const char* name;
    const char* caption;
    TypeEquipment kind;
    const char* icon;
};
// Both the grids and the tabs are created by walking this table, so entry i of shop.contents and
// entry i of shop.tabs belong to the same kind. Reordering it moves both together; BuildTabs also
// counts on exactly four rows.
constexpr Tab kTabs[] = {{"TabSkin", "OUTFIT", TypeEquipment::Skin, "Skin4"},
                         {"TabEye", "EYES", TypeEquipment::Eye, "Eye3"},
                         {"TabMouth", "MOUTH", TypeEquipment::Mouth, "Mouth1"},
                         {"TabCircle", "FRAME", TypeEquipment::Circle, "Circle2"}};

// An element centred at a top-left canvas point of its full-screen parent.
mv::RectTransform* At(const std::string& name, mv::Transform* parent, glm::vec2 topLeft, glm::vec2 size) {
    auto* rt = mv::RectTransform::Create(name, parent);
    // Turns a top-left, y-down point into an offset from the screen centre with y up: half of 1080
    // is 540 and half of 1920 is 960. The close button at {110, 140} becomes {-430, 820}.
    rt->anchoredPosition = {topLeft.x - 540.f, 960.f - topLeft.y};
    rt->sizeDelta = size;
    return rt;
}

// An element at a centred offset (y up) inside its parent.
mv::RectTransform* Inside(const std::string& name, mv::Transform* parent, glm::vec2 offset, glm::vec2 size) {
    auto* rt = mv::RectTransform::Create(name, parent);
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return rt;
}

// Hits are off unless asked for, so decoration laid over a button does not take its taps. The
// sprite may be null, as for the grid's viewport or an image whose picture is set later.
mv::Image* Picture(mv::RectTransform* rt, std::shared_ptr<mv::Sprite> sprite, glm::vec4 colour = glm::vec4(1.f),
                   bool hit = false) {
    auto* img = rt->gameObject()->AddComponent<mv::Image>();
    img->sprite = std::move(sprite);
    img->color = colour;
    img->raycastTarget = hit;
    return img;
}

// Keeps text on one line and lets it shrink to 60% of the given size to fit its box: a 52 label
// may go down to 31.2. An outline of 0 leaves the outline off.
mv::Text* Caption(mv::RectTransform* rt, const std::string& text, float size, glm::vec4 colour = palette::White,
                  float outline = 4.f) {
    auto* t = rt->gameObject()->AddComponent<mv::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(mv::TextAnchor::MiddleCenter);
    t->settings.wrap = false;
    t->settings.bestFit = true;
    t->settings.minSize = size * 0.6f;
    t->color = colour;
    t->raycastTarget = false;
    if (outline > 0.f) {
        t->outline = true;
        t->outlineWidth = outline;
        t->outlineColor = palette::Ink;
    }
    return t;
}

// Made at the middle of the row and switched off, so no action button shows until it is activated.
// The face colour tints the white button sprite.
mv::Button* ActionButton(const std::string& name, mv::Transform* row, glm::vec4 face, float width) {
    auto* rt = Inside(name, row, {0.f, 0.f}, {width, 130.f});
    Picture(rt, ShopScreenArt::Sprite("Button"), face, true);
    auto* b = rt->gameObject()->AddComponent<mv::Button>();
    b->transition = mv::Button::Transition::Scale;
    rt->gameObject()->SetActive(false);
    return b;
}

// A button's label, with an icon to its left when one is given.
mv::Text* ButtonLabel(mv::Button* b, const std::string& name, const std::string& text,
                      std::shared_ptr<mv::Sprite> icon) {
    mv::Transform* t = &b->transform();
    // Taken from the button so one layout serves both widths. At 440 the icon is centred at -158
    // and ends at -120, and the 310-wide label, shifted by 36, begins at -119. The same one-unit
    // gap holds at 480.
    float w = b->GetComponent<mv::RectTransform>()->sizeDelta.x;
    float textX = 0.f;
    if (icon) {
        Picture(Inside("Icon", t, {-w * 0.5f + 62.f, 4.f}, {76.f, 76.f}), std::move(icon));
        textX = 36.f;
    }
    return Caption(Inside(name, t, {textX, 4.f}, {w - 130.f, 90.f}), text, 52.f);
}

// A tag at the bottom of a cell: an optional icon and a label.
mv::GameObject* CellTag(mv::Transform* cell, const char* name, std::shared_ptr<mv::Sprite> icon, mv::Text** label,
                        const char* labelName, const std::string& text) {
    auto* rt = Inside(name, cell, {0.f, -104.f}, {190.f, 58.f});
    Picture(rt, ShopScreenArt::Sprite("Tag"));
    float textX = 0.f;
    if (icon) {
        Picture(Inside("Icon", &rt->transform(), {-62.f, 0.f}, {52.f, 52.f}), std::move(icon));
        textX = 22.f;
    }
    mv::Text* t = Caption(Inside(labelName, &rt->transform(), {textX, 2.f}, {130.f, 50.f}), text, 38.f,
                          palette::Yellow, 0.f);
    // Callers pass null for label when the text is fixed, as with WHEEL and OWNED, and need no
    // pointer back.
    if (label) *label = t;
    return rt->gameObject();
}

// Fills the root of one shop item: background, button, icon and the four tags, all recorded on its
// ItemSkinShop. It serves as the builder for the "ShopItem" prefab.
void BuildCell(mv::GameObject& root) {
    auto* rt = mv::RectTransform::Of(&root);
    rt->sizeDelta = kCell;
    Picture(rt, ShopScreenArt::Sprite("Cell0"), glm::vec4(1.f), true);
    auto* item = root.AddComponent<ItemSkinShop>();
    // The order sets the index of each background: 0 plain, 1 orange-rimmed, 2 green with a check
    // mark. The cell starts with the plain one.
    for (const char* bg : {"Cell0", "Cell1", "Cell2"}) item->spriteBackgrounds.push_back(ShopScreenArt::Sprite(bg));
    auto* button = root.AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    item->btnView = button;
    // Starts without a sprite, to be given one per item; preserving the aspect keeps art that is
    // not square from being stretched into the 196 box.
    item->icon = Picture(Inside("icon", &root.transform(), {0.f, 22.f}, {196.f, 196.f}), nullptr);
    item->icon->preserveAspect = true;
    mv::Text* coin = nullptr;
    mv::Text* video = nullptr;
    // All four tags occupy the same place at the foot of the cell, so only one can be readable at
    // a time. The "0" texts are placeholders behind the pointers kept below.
    item->tagCoin = CellTag(&root.transform(), "TagCoin", ArtLibrary::Sprite("Coin"), &coin, "txtCoin", "0");
    item->tagVideo = CellTag(&root.transform(), "TagVideo", ShopScreenArt::Sprite("Play"), &video, "txtVideo", "0");
    item->tagSpin = CellTag(&root.transform(), "TagSpin", nullptr, nullptr, "txtSpin", "WHEEL");
    item->tagOwned = CellTag(&root.transform(), "TagOwned", ShopScreenArt::Sprite("Check"), nullptr, "txtOwned", "OWNED");
    item->txtCoin = coin;
    item->txtVideo = video;
}

// A page is an empty frame whose single child, Grid, stretches over it.
void BuildPage(mv::GameObject& root) {
    mv::RectTransform::Of(&root);
    mv::RectTransform::Create("Grid", &root.transform())->Stretch();
}

// Makes the paged, clipped grid of one equipment kind. The order inside matters little to the eye,
// but the scroll view needs its content set before the grid is filled.
ShopContent* BuildGrid(mv::Transform* screen, const Tab& tab) {
    // Three cells and two gaps give 922, plus 40 of margin: 962 wide. Two cells and one gap give
    // 602, plus 16: 618 high. Centred on 1410 it ends at 1719, above the dots, which start at
    // 1736. Changing the cell size or gap means checking that clearance again.
    glm::vec2 view{3.f * kCell.x + 2.f * kCellGap.x + 40.f, 2.f * kCell.y + kCellGap.y + 16.f};
    auto* rt = At("Content" + TypeEquipmentName(tab.kind), screen, {540.f, kGridY}, view);
    auto* mask = rt->gameObject()->AddComponent<mv::Mask>();
    // The image only shapes the clipping and receives drags; showing it would put a white
    // rectangle behind the cells.
    mask->showMaskGraphic = false;
    Picture(rt, nullptr, glm::vec4(1.f), true);  // the viewport takes the drags
    auto* scroll = rt->gameObject()->AddComponent<mv::PagedScrollView>();
    // Made here, not when the view wakes: the shop fills its grids while still closed.
    auto* content = mv::RectTransform::Create("Content", &rt->transform());
    content->Stretch();
    scroll->content = content;
    auto* grid = rt->gameObject()->AddComponent<ShopContent>();
    grid->typeEquipment = tab.kind;
    grid->scrollViewController = scroll;
    grid->cellSize = kCell;
    grid->cellGap = kCellGap;
    grid->pageTemplate = mv::MakePrefab("ShopPage", BuildPage);
    grid->itemTemplate = mv::MakePrefab("ShopItem", BuildCell);
    return grid;
}

// Builds two parallel rows at the same place: the buttons beneath and the idle looks on top. They
// have separate parents so that switching an idle look off leaves its button active.
void BuildTabs(mv::Transform* screen, ShopCharacter& shop) {
    auto* buttons = At("Tabs", screen, {540.f, kTabsY}, {1000.f, 150.f});
    auto* idle = At("TabsIdle", screen, {540.f, kTabsY}, {1000.f, 150.f});
    for (int i = 0; i < 4; ++i) {
        const Tab& tab = kTabs[i];
        // Centres the four tabs: offsets are -372, -124, 124 and 372, and with a width of 236
        // neighbours stand 12 apart.
        glm::vec2 at{(i - 1.5f) * 248.f, 0.f};
        auto* b = Inside(tab.name, &buttons->transform(), at, {236.f, 150.f});
        auto* face = Picture(b, ShopScreenArt::Sprite("Tab"), Rgb(92, 70, 120), true);
        // Added after the face and before the icon and caption, so the lit look covers the first
        // and stays behind the other two.
        auto* on = Inside("OnTab", &b->transform(), {0.f, 0.f}, {236.f, 150.f});
        Picture(on, ShopScreenArt::Sprite("TabOn"));
        Picture(Inside("Icon", &b->transform(), {0.f, 18.f}, {96.f, 96.f}), ArtLibrary::Sprite(tab.icon));
        Caption(Inside("Caption", &b->transform(), {0.f, -46.f}, {220.f, 44.f}), tab.caption, 34.f, palette::White, 0.f);
        // The idle look sits over the button, lets taps through, and is what the
        // active tab switches off.
        auto* off = Inside(std::string(tab.name) + "Idle", &idle->transform(), at, {236.f, 150.f});
        Picture(off, ShopScreenArt::Sprite("Tab"), Rgb(16, 12, 40, 110));
        // The component sits on the very object it holds as OffTab, so hiding the idle look
        // deactivates the ShopTab as well. The button it refers to is on the other row and is not
        // affected.
        auto* shopTab = off->gameObject()->AddComponent<ShopTab>();
        shopTab->btnTab = b->gameObject()->AddComponent<mv::Button>();
        shopTab->imgButton = face;
        shopTab->OnTab = on->gameObject();
        shopTab->OffTab = off->gameObject();
        shop.tabs.push_back(shopTab);
    }
}

// Builds the two previews, which share the same area: the 3D figure on its plinth and the portrait
// inside a frame circle. The circle starts hidden, so the figure is what shows first.
void BuildStage(mv::Transform* screen, ShopCharacter& shop) {
    Picture(At("Glow", screen, {540.f, 480.f}, {700.f, 700.f}), ShopScreenArt::Sprite("Glow"));
    Picture(At("Plinth", screen, {540.f, kStageFeet + 10.f}, {470.f, 140.f}), ShopScreenArt::Sprite("Plinth"));
    // The demo figure: a rig shown inside the UI, turning slowly on the plinth.
    auto* model = At("DemoModel", screen, {540.f, kStageFeet - 20.f}, {400.f, 560.f});
    // With the pivot at the bottom centre, the anchor point marks the feet: the rectangle rises
    // from 720 to 160 instead of being centred on 720.
    model->pivot = {0.5f, 0.f};
    // Rig units are tiny next to canvas units; at 240 to one, the 560-high rectangle holds a
    // figure of about 2.3 units.
    model->transform().SetLocalScale(glm::vec3(240.f));
    model->gameObject()->AddComponent<mv::UiModel>();
    mv::GameObject* turn = mv::GameObject::Create("Turntable");
    // The turntable is a node of its own, so the sway never overwrites the rotation of the figure
    // or the scale of the model.
    turn->transform().SetParent(&model->transform(), false);
    mv::GameObject* figure = mv::GameObject::Create("Figure");
    figure->transform().SetParent(&turn->transform(), false);
    Figure::Build(*figure);
    // It sways from one side to the other, its face always in view.
    mv::Tweens::Value(turn, -30.f, 30.f, 4.f, [t = &turn->transform()](float a) {
        t->SetLocalRotation(glm::angleAxis(glm::radians(180.f + a), glm::vec3(0.f, 1.f, 0.f)));
    }).SetLoops(-1, mv::LoopType::Yoyo).SetEase(mv::Ease::InOutSine);
    // Its own light: the village and its light are hidden while the shop is open.
    mv::GameObject* light = mv::GameObject::Create("DemoLight");
    light->transform().SetParent(&model->transform(), false);
    light->transform().SetEulerAngles({28.f, -18.f, 0.f});
    light->AddComponent<mv::Light>()->intensity = 1.1f;
    shop.DemoModel = model->gameObject();
    // Needs the finished rig, so it comes after Figure::Build.
    shop.demoRig = RigRenderers::Find(*figure);
    // The frame circle's demo: the player's portrait disc inside the chosen circle.
    auto* circle = At("DemoCircleObj", screen, {540.f, 580.f}, {440.f, 440.f});
    Picture(Inside("Portrait", &circle->transform(), {0.f, 0.f}, {330.f, 330.f}), ShopScreenArt::Sprite("Portrait"));
    // Created after the portrait to lie over it. The 330 disc inside the 440 circle leaves a
    // 55-wide ring for the frame, whose sprite is set later.
    shop.DemoCircle = Picture(Inside("DemoCircle", &circle->transform(), {0.f, 0.f}, {440.f, 440.f}), nullptr);
    shop.DemoCircleObj = circle->gameObject();
    circle->gameObject()->SetActive(false);
}

// Creates the four action buttons, all inactive, and the alert above them. Only the labels of buy
// and video are kept, since the other two never change here.
void BuildButtons(mv::Transform* screen, ShopCharacter& shop) {
    auto* row = At("Buttons", screen, {540.f, kButtonsY}, {1000.f, 130.f});
    row->gameObject()->AddComponent<CenterRow>();
    mv::Button* buy = ActionButton("btnBuy", &row->transform(), palette::Orange, 440.f);
    shop.txtCoin = ButtonLabel(buy, "txtCoin", "BUY 0", ArtLibrary::Sprite("Coin"));
    mv::Button* video = ActionButton("btnVideoUnlock", &row->transform(), palette::Purple, 440.f);
    shop.txtVideo = ButtonLabel(video, "txtVideo", "Get 0/0", ShopScreenArt::Sprite("Play"));
    mv::Button* equip = ActionButton("btnEquip", &row->transform(), palette::Green, 440.f);
    ButtonLabel(equip, "Text", "EQUIP", nullptr);
    mv::Button* equipped = ActionButton("btnEquipped", &row->transform(), palette::DarkGreen, 480.f);
    ButtonLabel(equipped, "Text", "EQUIPPED", ShopScreenArt::Sprite("Check"));
    equipped->SetInteractable(false);
    equipped->disabledColor = glm::vec4(1.f);  // a marker: it should not look greyed out
    // The shop receives the buttons by position: 0 buy, 1 video, 2 equip, 3 equipped. Keep this
    // order when adding one.
    shop.listButton = {buy, video, equip, equipped};
    // The not-enough-coins message rises from the buttons.
    auto* alert = At("notEnoughGold", screen, {540.f, kButtonsY - 20.f}, {620.f, 130.f});
    Picture(alert, ShopScreenArt::Sprite("Alert"));
    Caption(Inside("Text", &alert->transform(), {0.f, 6.f}, {580.f, 90.f}), "Not enough coins!", 54.f);
    auto* group = alert->gameObject()->AddComponent<mv::CanvasGroup>();
    // The alert overlaps the buttons and is drawn over them, so it must let taps through to them.
    group->blocksRaycasts = false;
    shop.notEnoughGold = group;
    alert->gameObject()->SetActive(false);
}

// Always makes five dots, whatever number of pages a grid has.
void BuildDots(mv::Transform* screen, ShopCharacter& shop) {
    auto* row = At("PageDots", screen, {540.f, kDotsY}, {600.f, 48.f});
    constexpr int kDots = 5;
    for (int i = 0; i < kDots; ++i) {
        // Centres the row: (i - 2) * 56 gives -112, -56, 0, 56 and 112.
        auto* rt = Inside("Dot" + std::to_string(i), &row->transform(), {(i - (kDots - 1) * 0.5f) * 56.f, 0.f},
                          {44.f, 44.f});
        auto* dot = rt->gameObject()->AddComponent<PageIndicator>();
        dot->imgIcon = Picture(rt, ShopScreenArt::Sprite("DotOff"));
        // Index 0 is the lit sprite and index 1 the unlit one, which the image starts with.
        dot->listSprTab = {ShopScreenArt::Sprite("DotOn"), ShopScreenArt::Sprite("DotOff")};
        shop.listObjTabBottom.push_back(dot);
    }
}

void BuildHeader(mv::Transform* screen, ShopCharacter& shop) {
    Caption(At("Title", screen, {500.f, 140.f}, {440.f, 120.f}), "SHOP", 96.f, palette::Yellow, 7.f);
    // Top left: the top bar's coins take the right.
    auto* close = At("btnClose", screen, {110.f, 140.f}, {120.f, 120.f});
    Picture(close, ShopScreenArt::Sprite("Close"), glm::vec4(1.f), true);
    shop.btnClose = close->gameObject()->AddComponent<mv::Button>();
    shop.btnClose->transition = mv::Button::Transition::Scale;
}
}  // namespace

// The data pointer is passed on to the shop, so the catalogue must outlive the screen.
ShopCharacter* ShopScreen::Build(mv::Transform* parent, const DataShop* dataShop) {
    auto* root = mv::RectTransform::Create("ShopCharacter", parent);
    root->Stretch();
    Picture(root, ShopScreenArt::Sprite("Backdrop"), glm::vec4(1.f), true);  // takes every tap behind the shop
    auto* shop = root->gameObject()->AddComponent<ShopCharacter>();
    shop->dataShop = dataShop;
    mv::Transform* screen = &root->transform();
    BuildHeader(screen, *shop);
    BuildStage(screen, *shop);
    // Made before the grids so that it lies behind them.
    Picture(At("GridPanel", screen, {540.f, kGridY - 8.f}, {1040.f, 690.f}), ShopScreenArt::Sprite("Panel"));
    for (const Tab& tab : kTabs) shop->contents.push_back(BuildGrid(screen, tab));
    BuildTabs(screen, *shop);
    BuildButtons(screen, *shop);
    BuildDots(screen, *shop);
    // Last, once every part is in place; the grids' Content objects already exist, so they can be
    // filled while the screen is off.
    root->gameObject()->SetActive(false);
    return shop;
}

}  // namespace moonvale
