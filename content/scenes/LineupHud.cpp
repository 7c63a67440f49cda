/*
 * Builds the line-up's canvas and hands its live parts to the controller by writing them into the
 * LobbyManager's public fields. Small helpers build on each other: Box places a rectangle, Face
 * and Label put a picture or text on one, and Btn and Panel combine these into whole widgets.
 * Parts that must wait for their moment are created complete and then switched off, so showing one
 * only takes activating it. No click handlers are attached here.
 */
#include "content/scenes/LineupHud.h"

#include <string>

#include "content/art/Palette.h"
#include "content/scenes/LineupArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/investigation/LobbyManager.h"

namespace moonvale {
namespace {
using namespace palette;

// Both anchors sit on one point of the parent (0,0 is bottom left, 1,1 top right), so the
// rectangle does not stretch with it. That makes sizeDelta its real size and pos its offset from
// that point.
mv::RectTransform* Box(const char* name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    mv::RectTransform* rt = mv::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// blocks decides whether the picture catches taps. Decoration passes false so that it does not
// swallow presses meant for something else. Each call adds a new Image, so use it once per
// rectangle.
mv::Image* Face(mv::RectTransform* rt, glm::vec4 colour, bool blocks) {
    auto* img = rt->gameObject()->AddComponent<mv::Image>();
    img->sprite = LineupArt::Rounded();
    img->color = colour;
    img->raycastTarget = blocks;
    return img;
}

mv::Text* Label(const char* name, mv::Transform* parent, glm::vec2 pos, glm::vec2 size, float fontSize,
                const std::string& text, glm::vec4 colour) {
    mv::RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, pos, size);
    auto* t = rt->gameObject()->AddComponent<mv::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(mv::TextAnchor::MiddleCenter);
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

mv::Button* Btn(const char* name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                glm::vec4 colour, const std::string& text) {
    mv::RectTransform* rt = Box(name, parent, anchor, pos, size);
    // A darker lip under the face gives the button its depth.
    mv::RectTransform* lip = Box("Lip", &rt->transform(), {0.5f, 0.5f}, {0, -10}, size);
    Face(lip, Shade(colour, 0.7f), false);
    Face(rt, colour, true)->transform().SetAsLastSibling();
    lip->transform().SetAsFirstSibling();
    // The letters scale with the button: a height of 100 gives size 42, a height of 160 gives
    // 67.2.
    Label("Text", &rt->transform(), {0, 2}, size, size.y * 0.42f, text, White)->outline = true;
    return rt->gameObject()->AddComponent<mv::Button>();
}

// A modal panel: a dim backdrop that takes the taps, a card and a title.
mv::RectTransform* Panel(const char* name, mv::Transform* parent, glm::vec2 size, const std::string& title) {
    mv::RectTransform* root = Box(name, parent, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Stretch comes after Box because Box pins the rectangle to a single point; the backdrop has
    // to follow the whole canvas.
    root->Stretch();
    // Face sets the rounded sprite, which would leave the corners of the screen undimmed, so it is
    // taken off again.
    Face(root, {0.04f, 0.05f, 0.14f, 0.72f}, true)->sprite = nullptr;
    mv::RectTransform* card = Box("Card", &root->transform(), {0.5f, 0.5f}, {0, 40}, size);
    Face(card, Cream, true);
    mv::RectTransform* band = Box("Band", &card->transform(), {0.5f, 1.f}, {0, -70}, {size.x - 60, 110});
    Face(band, Plum, false);
    Label("Title", &band->transform(), {0, 0}, {size.x - 80, 100}, 64, title, Gold)->outline = true;
    // Callers get the card, since their contents hang on it. The backdrop is the card's parent.
    return card;
}

// The countdown and the HINT button sit under the lobby's day pill and the
// level's title banner, which stay on screen through the level.
constexpr float kHudRowY = -530.f;

void Countdown(LobbyManager& lobby, mv::Transform* hud) {
    mv::RectTransform* pill = Box("TimePill", hud, {0.f, 1.f}, {170, kHudRowY}, {250, 96});
    Face(pill, {0.1f, 0.1f, 0.24f, 0.85f}, false);
    mv::RectTransform* dial = Box("Dial", &pill->transform(), {0.f, 0.5f}, {48, 0}, {64, 64});
    auto* d = dial->gameObject()->AddComponent<mv::Image>();
    d->sprite = LineupArt::Ring();
    d->color = Gold;
    d->raycastTarget = false;
    lobby.TimeText = Label("TimeText", &pill->transform(), {30, 0}, {160, 90}, 56, "0:50", White);
    lobby.TimePanel = pill->gameObject();
    // Hiding the pill hides the dial and the text with it, as both are its children.
    lobby.TimePanel->SetActive(false);
}

void CluePanel(LobbyManager& lobby, mv::Transform* hud) {
    mv::RectTransform* card = Panel("ShowHintObj", hud, {760, 820}, "A CLUE!");
    Label("Say", &card->transform(), {0, 200}, {660, 120}, 42, "The culprit wears this:", Ink);
    mv::RectTransform* frame = Box("Frame", &card->transform(), {0.5f, 0.5f}, {0, -20}, {320, 320});
    Face(frame, White, false);
    mv::RectTransform* img = Box("HintImg", &frame->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260});
    // No sprite is set here; the clue's picture comes in later through this field.
    lobby.HintImg = img->gameObject()->AddComponent<mv::Image>();
    lobby.HintImg->raycastTarget = false;
    lobby.CloseBtn = Btn("CloseBtn", &card->transform(), {0.5f, 0.f}, {0, 110}, {340, 120}, Green, "OK");
    // The field takes the card's parent, not the card: with only the card hidden, the backdrop
    // would stay up, dimming the scene and catching taps.
    lobby.ShowHintObj = card->transform().parent()->gameObject();
    lobby.ShowHintObj->SetActive(false);
}

void TimeUpPanel(LobbyManager& lobby, mv::Transform* hud) {
    mv::RectTransform* card = Panel("HintInter", hud, {800, 760}, "TIME'S UP!");
    Label("Say", &card->transform(), {0, 140}, {700, 140}, 46, "Watch a video for a clue!", Ink);
    mv::RectTransform* icon = Box("Play", &card->transform(), {0.5f, 0.5f}, {0, -10}, {150, 150});
    Face(icon, Orange, false);
    Label("Arrow", &icon->transform(), {6, 0}, {150, 150}, 90, ">", White);
    lobby.WatchADSBtn = Btn("WatchADSBtn", &card->transform(), {0.5f, 0.f}, {0, 230}, {440, 130}, Green, "WATCH");
    // Both buttons hang from the card's bottom edge, 140 apart, which leaves room for heights of
    // 130 and 100.
    lobby.CloseHintADSBtn =
        Btn("CloseHintADSBtn", &card->transform(), {0.5f, 0.f}, {0, 90}, {440, 100}, Grey, "NO, THANKS");
    lobby.HintInter = card->transform().parent()->gameObject();
    lobby.HintInter->SetActive(false);
}
}  // namespace

void LineupHud::Build(LobbyManager& lobby) {
    mv::GameObject* root = mv::GameObject::Create("LineupHud");
    root->AddComponent<mv::RectTransform>();
    root->AddComponent<mv::Canvas>()->sortOrder = 10;
    mv::Transform* hud = &root->transform();
    Countdown(lobby, hud);
    lobby.HintBtn = Btn("HintBtn", hud, {1.f, 1.f}, {-150, kHudRowY}, {230, 100}, Orange, "HINT");
    lobby.AccuseBtn = Btn("AccuseBtn", hud, {0.5f, 0.f}, {0, 230}, {560, 160}, Red, "ACCUSE");
    lobby.AccuseBtn->gameObject()->SetActive(false);
    // This button has the same anchor and offset as AccuseBtn, so only one of the two may be
    // active at a time. Both start hidden.
    lobby.ShowADS = Btn("ShowADS", hud, {0.5f, 0.f}, {0, 230}, {600, 160}, Teal, "GET A CLUE");
    lobby.ShowADS->gameObject()->SetActive(false);
    // The panels are added after the buttons, which makes them later siblings of what their
    // backdrops have to cover.
    CluePanel(lobby, hud);
    TimeUpPanel(lobby, hud);
}

}  // namespace moonvale
