// The connectivity guard of the main scene and its "No Internet Connection" panel,
// drawn above the game's screens (ads excepted) and taking every touch while shown.
#include "content/art/Palette.h"
#include "content/art/PopupArt.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupNoInternet.h"

namespace moonvale {
namespace {
using namespace mv;

Text* Label(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size, float fontSize, const char* text,
            glm::vec4 colour) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

Image* Picture(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size, std::shared_ptr<Sprite> sprite) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->raycastTarget = false;
    return img;
}

}  // namespace

void BuildConnectivityGuard() {
    GameObject* root = GameObject::Create("PopupNoInternet");
    root->AddComponent<RectTransform>();
    root->AddComponent<mv::Canvas>()->sortOrder = 900;
    // First child: the panel the guard shows while the network is missing.
    RectTransform* panel = RectTransform::Create("PanelNoInternet", &root->transform());
    panel->Stretch();
    panel->gameObject()->AddComponent<Image>()->color = {0.05f, 0.06f, 0.14f, 0.82f};  // takes every touch
    Transform* p = &panel->transform();
    Picture("Card", p, {0.f, 40.f}, {860.f, 760.f}, PopupArt::Card(860, 760, palette::Cream, palette::DarkBrown, 56.f));
    Picture("Icon", p, {0.f, 250.f}, {220.f, 220.f}, PopupArt::NoSignal(220));
    Label("txtTitle", p, {0.f, 70.f}, {760.f, 110.f}, 64.f, "No Internet Connection", palette::Ink);
    Label("txtBody", p, {0.f, -80.f}, {720.f, 160.f}, 40.f,
          "Check your Wi-Fi or mobile data.\nThe game goes on by itself once you are back online.", palette::Brown);
    Picture("Waiting", p, {0.f, -230.f}, {520.f, 96.f}, PopupArt::Pill(520, 96, palette::Teal));
    Label("txtWaiting", p, {0.f, -226.f}, {500.f, 80.f}, 40.f, "Waiting for network...", palette::White);
    panel->gameObject()->SetActive(false);
    root->AddComponent<PopupNoInternet>();
}

}  // namespace moonvale
