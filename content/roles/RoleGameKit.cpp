#include "content/roles/RoleGameKit.h"

#include "content/ui/HudArt.h"
#include "content/ui/HudKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moonvale::rolegames {
using namespace hud;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.f};
}

mv::RectTransform* SetCanvas(const char* name, mv::GameObject* set, int sortOrder) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(&set->transform(), false);
    auto* rt = go->AddComponent<mv::RectTransform>();
    go->AddComponent<mv::Canvas>()->sortOrder = sortOrder;
    return rt;
}

mv::Button* StartCard(mv::Transform* root, const std::string& icon, const std::string& task) {
    mv::RectTransform* card = Anchor("CloseBtn", root, kBottom, {0.f, 520.f}, {860.f, 470.f});
    Panel(card, colour::Panel, 60.f, 8.f)->raycastTarget = true;
    Picture(Anchor("Icon", &card->transform(), {0.5f, 1.f}, {0.f, -20.f}, {150.f, 150.f}), Art(icon));
    Label(Anchor("Text", &card->transform(), kCentre, {0.f, 10.f}, {780.f, 130.f}), task, 54.f)->settings.wrap = true;
    mv::RectTransform* start = Anchor("Start", &card->transform(), kBottom, {0.f, 95.f}, {420.f, 130.f});
    Panel(start, colour::Green, 65.f, 6.f, colour::Ink);
    Caption(&start->transform(), "START", 64.f);
    auto* button = card->gameObject()->AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    card->gameObject()->SetActive(false);
    return button;
}

mv::RectTransform* TutorialPanel(const char* name, mv::Transform* root, const std::string& hint, mv::GameObject*& hand) {
    mv::RectTransform* panel = Fill(name, root);
    Plain(panel, colour::Shade);
    mv::RectTransform* h = Anchor("Hand", &panel->transform(), kCentre, {40.f, -120.f}, {260.f, 260.f});
    Picture(h, HudArt::Get("Hand"));
    hand = h->gameObject();
    mv::RectTransform* card = Anchor("Hint", &panel->transform(), kCentre, {0.f, 260.f}, {920.f, 220.f});
    Panel(card, colour::Panel, 56.f, 6.f);
    Label(Anchor("Text", &card->transform(), kCentre, {0.f, 0.f}, {840.f, 200.f}), hint, 56.f)->settings.wrap = true;
    panel->gameObject()->SetActive(false);
    return panel;
}

}  // namespace moonvale::rolegames
