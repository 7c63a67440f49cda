// The connectivity guard of the main scene and its "No Internet Connection" panel,
// drawn above the game's screens and overlays and taking every touch while shown.
#include "content/art/PopupArt.h"
#include "content/scenes/Scenes.h"
#include "content/ui/Screens.h"
#include "content/ui/SmallScreensKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupNoInternet.h"

namespace moonvale {
using namespace ui;

void BuildConnectivityGuard() {
    // Above the message popup: nothing else can be used while the network is missing.
    mv::Transform* root = screens::MakeCanvas("PopupNoInternet", screens::kMessageOrder + 20);
    // First child: the panel the guard shows while the network is missing.
    screens::SmallCard panel =
        screens::MakeSmallCard(root, "PanelNoInternet", "OFFLINE", colour::Gift, {900.f, 880.f}, 0.f);
    mv::Transform* card = panel.card;
    screens::IconImage("Icon", card, kCenter, {0.f, 190.f}, 230.f, "NoSignal");
    Label("txtTitle", card, kCenter, {0.f, 10.f}, {800.f, 110.f}, 70.f, "No Internet Connection", colour::Ink);
    Label("txtBody", card, kCenter, {0.f, -125.f}, {760.f, 150.f}, 46.f,
          "Check your Wi-Fi or mobile data.\nPlay resumes once you are online.", palette::Brown, false);
    mv::Image* pill = Picture("Waiting", card, kCenter, {0.f, -295.f}, {560.f, 110.f}, "Pill", palette::Teal);
    Label("txtWaiting", &pill->transform(), kCenter, {0.f, 2.f}, {520.f, 90.f}, 48.f, "Waiting for network...");
    root->gameObject()->AddComponent<PopupNoInternet>();
}

}  // namespace moonvale
