// The lobby screen, its level captions and the top bar.
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiTop.h"

namespace moonvale::screens {
using namespace ui;

namespace {
// A round icon button with its label under it (gift, shop).
mv::Button* SideButton(const char* name, mv::Transform* parent, glm::vec2 pos, const char* icon, const char* label,
                       glm::vec4 face) {
    // The button's own caption is left empty, because the label is a separate child centred on a
    // point 20 units below the bottom edge, half hanging out of the face.
    mv::Button* b = Button(name, parent, kCenter, pos, {220.f, 220.f}, face, "", 0.f);
    Picture("Icon", &b->transform(), kCenter, {0.f, 14.f}, {150.f, 150.f}, icon);
    Outlined(Label("Text", &b->transform(), kBottom, {0.f, -20.f}, {260.f, 80.f}, 58.f, label), 5.f);
    return b;
}

// Centres three key slots on pos and appends them from left to right, so a slot's index is its
// place in the row. At size 96 the pitch is 110, which puts them at -110, 0 and 110 from pos.x.
// The list isn't cleared first: a second call on the same one would make it six.
void KeyRow(mv::Transform* parent, glm::vec2 pos, float size, std::vector<mv::Ref<mv::Image>>& slots) {
    for (int i = 0; i < 3; ++i) {
        mv::Image* key = Picture("Key" + std::to_string(i), parent, kCenter, {pos.x + (i - 1) * (size + 14.f), pos.y},
                                 {size, size}, "KeyEmpty");
        slots.push_back(key);
    }
}
}  // namespace

// Builds the lobby under one root and stores the parts its component works with. The result comes
// back hidden, and its level caption fields are still unset until BuildCaptions is given the same
// lobby.
UiMainLobby* BuildLobby(mv::Transform* screens) {
    mv::RectTransform* root = Fill("UiMainLobby", screens);
    mv::Transform* t = &root->transform();
    auto* lobby = root->gameObject()->AddComponent<UiMainLobby>();

    lobby->btnSetting = Button("btnSetting", t, kTopLeft, {100.f, -110.f}, {150.f, 150.f}, colour::Blue, "", 0.f);
    Picture("Icon", &lobby->btnSetting->transform(), kCenter, {0.f, 6.f}, {110.f, 110.f}, "Gear");

    // The parchment card: the day, and the keys under it.
    mv::Image* map = Picture("MapImage", t, kTop, {0.f, -390.f}, {760.f, 340.f}, "Frame", colour::Parchment);
    lobby->MapImage = map->gameObject();
    map->gameObject()->AddComponent<mv::Button>()->transition = mv::Button::Transition::Scale;  // opens the map
    lobby->currentLevelLobby = Label("currentLevelLobby", &map->transform(), kCenter, {0.f, 60.f}, {640.f, 140.f}, 120.f,
                                     "Day 1", colour::Ink);
    KeyRow(&map->transform(), {0.f, -80.f}, 96.f, lobby->listImgKeys);

    lobby->btnGift = SideButton("btnGift", t, {-370.f, -120.f}, "Gift", "GIFT", colour::Gift);
    // The grey gift has the same place and size as btnGift, and its countdown sits where the other
    // has its caption, so swapping one for the other shifts nothing on screen.
    mv::Image* giftOff = Picture("GiftBtnOff", t, kCenter, {-370.f, -120.f}, {220.f, 220.f}, "Button", palette::LightGrey);
    Picture("Icon", &giftOff->transform(), kCenter, {0.f, 14.f}, {150.f, 150.f}, "GiftGrey");
    lobby->GiftBtnOff = giftOff->gameObject();
    lobby->cooldown = Outlined(Label("cooldown", &giftOff->transform(), kBottom, {0.f, -20.f}, {260.f, 80.f}, 52.f, "00:00"));
    lobby->btnSkin = SideButton("btnSkin", t, {370.f, -120.f}, "Shirt", "SHOP", colour::Shop);

    mv::Image* play = Picture("btnHide", t, kBottom, {0.f, 250.f}, {780.f, 230.f}, "ButtonGreen");
    // btnPlay and btnHide refer to one object: the first to its image, the second to the button
    // component added to it.
    lobby->btnPlay = play;
    lobby->btnHide = play->gameObject()->AddComponent<mv::Button>();
    lobby->btnHide->transition = mv::Button::Transition::Scale;
    Outlined(Label("Text", &play->transform(), kCenter, {0.f, 8.f}, {600.f, 160.f}, 120.f, "PLAY"), 6.f, {0.f, 0.f, 0.f, 0.35f});

    mv::Image* hand = Picture("Hand", t, kBottom, {180.f, 170.f}, {170.f, 170.f}, "Hand");
    lobby->Hand = hand->gameObject();
    // Tut has no picture of its own; it is an empty box whose object the lobby can switch on and
    // off.
    mv::RectTransform* tut = Box("Tut", t, kCenter, {0.f, 0.f}, {10.f, 10.f});
    lobby->Tut = tut->gameObject();
    // The hand and Tut are switched off on their own as well as through the root, so showing the
    // lobby doesn't reveal them; each has to be turned on separately.
    hand->gameObject()->SetActive(false);
    tut->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return lobby;
}

// The captions are children of screens, not of the lobby's root, so they can stay up over a level
// while the lobby is hidden. The lobby only holds references to them, which is why it must be
// built first.
void BuildCaptions(mv::Transform* screens, UiMainLobby& lobby) {
    // Over the level: taps go through to it.
    // Narrow enough to clear the top bar's coin pill.
    mv::RectTransform* pill = Box("CurrentLevel", screens, kTop, {0.f, -120.f}, {280.f, 120.f});
    // One group on the parent covers the picture and the label beneath it, so neither needs its
    // own tap setting.
    pill->gameObject()->AddComponent<mv::CanvasGroup>()->blocksRaycasts = false;
    Picture("Back", &pill->transform(), kCenter, {0.f, 0.f}, {280.f, 120.f}, "Pill", colour::PillBack);
    lobby.currentLevel = Label("currentLevel", &pill->transform(), kCenter, {0.f, 2.f}, {256.f, 96.f}, 60.f, "Day 1");
    lobby.CurrentLevel = pill->gameObject();

    mv::RectTransform* title = Box("TitleLevel", screens, kTop, {0.f, -275.f}, {940.f, 170.f});
    title->gameObject()->AddComponent<mv::CanvasGroup>()->blocksRaycasts = false;
    Picture("Banner", &title->transform(), kCenter, {0.f, 0.f}, {940.f, 150.f}, "Pill", {0.55f, 0.2f, 0.24f, 0.92f});
    lobby.txtTitleLevel = Outlined(Label("txtTitleLevel", &title->transform(), kCenter, {0.f, 4.f}, {860.f, 120.f}, 78.f,
                                         "Who is the Wolf?"), 6.f);
    lobby.TitleLevel = title->gameObject();
    // Both start hidden and are switched separately, since they are separate objects.
    pill->gameObject()->SetActive(false);
    title->gameObject()->SetActive(false);
}

// The group sits on the bar's root and is handed to UiTop, so one setting on it reaches the coin
// pill, the keys and the settings button together.
UiTop* BuildTopBar(mv::Transform* canvas) {
    mv::RectTransform* root = Fill("UiTop", canvas);
    auto* group = root->gameObject()->AddComponent<mv::CanvasGroup>();
    auto* top = root->gameObject()->AddComponent<UiTop>();
    top->group = group;
    mv::Transform* t = &root->transform();

    mv::Image* coinPill = Picture("Coin", t, kTopRight, {-200.f, -110.f}, {330.f, 110.f}, "Pill", colour::PillBack);
    // The coin juts out of its pill: its left edge is at -185 from the pill's centre, the pill's
    // own at -165. On a canvas 1080 wide that puts the coin's edge at 695, just clear of the level
    // caption, which ends at 680. Widening either one closes the gap.
    mv::Image* coin = Picture("transCoin", &coinPill->transform(), kCenter, {-125.f, 0.f}, {120.f, 120.f}, "Coin");
    top->transCoin = mv::RectTransform::Of(coin->gameObject());
    top->txtCoin = Label("txtCoin", &coinPill->transform(), kCenter, {35.f, 2.f}, {220.f, 84.f}, 64.f, "0");

    // The key group rests above the top edge and slides into view when a key arrives.
    mv::Image* keys = Picture("objKey", t, kTop, {0.f, UiTop::kKeyRestY}, {380.f, 130.f}, "Pill", colour::PillBack);
    top->objKey = mv::RectTransform::Of(keys->gameObject());
    KeyRow(&keys->transform(), {0.f, 0.f}, 96.f, top->listImgKeys);

    // Same place, size and icon as the lobby's own settings button. This one starts hidden, so the
    // two don't lie on top of each other at first.
    top->btnSetting = Button("btnSetting", t, kTopLeft, {100.f, -110.f}, {150.f, 150.f}, colour::Blue, "", 0.f);
    Picture("Icon", &top->btnSetting->transform(), kCenter, {0.f, 6.f}, {110.f, 110.f}, "Gear");
    top->btnSetting->gameObject()->SetActive(false);
    return top;
}

}  // namespace moonvale::screens
