/*
 * Builds in code the objects that show house ads: a full-screen card with pictures, texts, a
 * progress bar and buttons, and a banner along the bottom edge. AdManagerPrefab wraps them in a
 * prefab whose root carries the AdManager and the AdPresenter. BuildCard and BuildBanner create
 * the widgets and store those the presenter works with in its fields, so the presenter has to
 * exist before they run.
 */
#include "content/ads/AdManagerPrefab.h"

#include "content/ui/HudArt.h"
#include "content/ui/HudKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdManager.h"
#include "game/services/AdPresenter.h"
#include "game/services/MediationController.h"

namespace moonvale {
namespace {
using namespace hud;
// Anchor points are fractions of the parent with y growing upwards, so offsets from kTop are
// negative to go down and offsets from kBottom positive to go up.
constexpr glm::vec2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.f}, kTop{0.5f, 1.f};
// The banner's size and the strip of screen it covers (screens keep taps out of it).
constexpr glm::vec2 kBannerSize{840.f, 131.f};

// The card's canvas gets order 1000 and the banner's 900, which puts the full-screen ad after the
// banner in the sorting.
mv::RectTransform* Canvas(const char* name, mv::Transform* parent, int sortOrder) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(parent, false);
    auto* rt = go->AddComponent<mv::RectTransform>();
    go->AddComponent<mv::Canvas>()->sortOrder = sortOrder;
    return rt;
}

void BuildCard(AdPresenter& p, mv::Transform* root) {
    mv::RectTransform* overlay = Canvas("AdOverlay", root, 1000);
    // Dims the game and takes every touch, as another app's screen would.
    Plain(Fill("Shade", &overlay->transform()), {0.02f, 0.02f, 0.07f, 0.86f})->raycastTarget = true;
    mv::RectTransform* card = Anchor("AdCard", &overlay->transform(), kCentre, {0.f, 0.f}, {900.f, 1380.f});
    Panel(card, colour::Panel, 64.f, 8.f);
    // Offsets give an element's centre: 330 below the card's top with a height of 560, the sky
    // runs from 50 to 610 below that edge.
    mv::RectTransform* sky = Anchor("Sky", &card->transform(), kTop, {0.f, -330.f}, {820.f, 560.f});
    Panel(sky, colour::Night, 48.f, 4.f, colour::Purple);
    mv::RectTransform* art = Anchor("AdArt", &sky->transform(), kCentre, {0.f, -10.f}, {380.f, 380.f});
    Picture(art, HudArt::Get("Moon"));
    Picture(Anchor("Wolf", &sky->transform(), kBottom, {-250.f, 120.f}, {200.f, 200.f}), Art("Wolf"));
    Picture(Anchor("Seer", &sky->transform(), kBottom, {250.f, 120.f}, {200.f, 200.f}), Art("Seer"));
    // The title and the countdown start empty; the presenter receives both below.
    mv::Text* title = Label(Anchor("AdTitle", &card->transform(), kCentre, {0.f, -20.f}, {820.f, 150.f}), "", 72.f,
                            colour::Gold);
    title->settings.wrap = true;
    Label(Anchor("AdBlurb", &card->transform(), kCentre, {0.f, -170.f}, {800.f, 140.f}),
          "Solve a new mystery every night in Moonvale.", 46.f)
        ->settings.wrap = true;
    // How far the ad has played: a track with its fill, as a video player shows it.
    Panel(Anchor("AdTrack", &card->transform(), kBottom, {0.f, 430.f}, {700.f, 30.f}), {0.05f, 0.05f, 0.12f, 1.f},
          15.f);
    // Same anchor and offset as the track but 10 smaller in each direction, so a rim of 5 shows
    // all round. Change the two together.
    mv::Image* progress =
        Panel(Anchor("AdProgress", &card->transform(), kBottom, {0.f, 430.f}, {690.f, 20.f}), colour::Gold, 10.f);
    // As a horizontally filled image the bar advances through fillAmount alone, from 0 for empty
    // to 1 for full, without being resized.
    progress->type = mv::Image::Type::Filled;
    progress->fillMethod = mv::Image::FillMethod::Horizontal;
    progress->fillAmount = 0.f;
    mv::Text* countdown = Label(Anchor("AdCountdown", &card->transform(), kBottom, {0.f, 300.f}, {760.f, 120.f}), "",
                                64.f, colour::Cream);
    // The tag every ad carries in its corner.
    mv::RectTransform* tag = Anchor("AdTag", &card->transform(), kTop, {-360.f, -60.f}, {110.f, 64.f});
    Panel(tag, colour::Gold, 20.f);
    Label(Fill("Text", &tag->transform()), "Ad", 40.f, colour::Ink, false);
    mv::Button* close = PillButton(Anchor("AdClose", &card->transform(), kBottom, {0.f, 130.f}, {620.f, 150.f}),
                                   "CLOSE", colour::Green, 60.f);
    // Centred 330 right of the middle and 190 wide, the button ends at 425, inside the card's half
    // width of 450.
    mv::Button* skip = PillButton(Anchor("AdSkip", &card->transform(), kTop, {330.f, -60.f}, {190.f, 90.f}), "SKIP",
                                  colour::Ink, 40.f);
    // Hands over the parts the presenter has fields for; the shade, pictures, blurb and tag are
    // not passed on.
    p.AdOverlay = overlay->gameObject();
    p.AdCard = card;
    p.AdArt = art;
    p.AdTitle = title;
    p.AdCountdown = countdown;
    p.AdProgress = progress;
    p.AdClose = close;
    // The label is a child that PillButton made, so it is looked up here to give the presenter the
    // text as well as the button.
    p.AdCloseText = close->gameObject()->GetComponentInChildren<mv::Text>(true);
    p.AdSkip = skip;
}

void BuildBanner(AdPresenter& p, mv::Transform* root) {
    mv::RectTransform* canvas = Canvas("AdBannerCanvas", root, 900);
    // The offset is to the centre, so half the height is added to the gap: 4 + 65.5 = 69.5, which
    // puts the banner between 4 and 135 above the bottom edge.
    mv::RectTransform* banner = Anchor("AdBanner", &canvas->transform(), kBottom, {0.f, 4.f + kBannerSize.y / 2.f},
                                       kBannerSize);
    // As a raycast target the panel receives taps on the banner itself, so they do not reach what
    // lies behind.
    Panel(banner, colour::Night, 22.f, 4.f, colour::Gold)->raycastTarget = true;
    Picture(Anchor("Icon", &banner->transform(), {0.f, 0.5f}, {70.f, 0.f}, {104.f, 104.f}), HudArt::Get("Moon"));
    Label(Anchor("Text", &banner->transform(), kCentre, {50.f, 0.f}, {640.f, 110.f}), "Moonvale: a new case tonight!",
          44.f, colour::Cream);
    p.AdBanner = banner->gameObject();
}
}  // namespace

mv::PrefabRef AdManagerPrefab() {
    // Made on the first call and shared by later ones.
    static mv::PrefabRef prefab = mv::MakePrefab("AdManager", [](mv::GameObject& go) {
        go.AddComponent<AdManager>();
        mv::GameObject* mediation = mv::GameObject::Create("MediationController");
        // Parented before the builders add their canvases, which is what makes it the first child;
        // keep this order.
        mediation->transform().SetParent(&go.transform(), false);
        mediation->AddComponent<MediationController>();
        // Must come before the two builders, which write into it through the reference.
        auto* presenter = go.AddComponent<AdPresenter>();
        BuildCard(*presenter, &go.transform());
        BuildBanner(*presenter, &go.transform());
    });
    return prefab;
}

}  // namespace moonvale
