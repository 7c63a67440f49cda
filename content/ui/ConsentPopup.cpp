// The consent popup, offered over the lobby at the first launch.
#include "content/ui/Screens.h"
#include "content/ui/SmallScreensKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupGDPR.h"

namespace moonvale::screens {
using namespace ui;

// Builds the popup on the shared small card and returns its component with just the two answer
// buttons filled in. What a tap on either does is not set here.
PopupGDPR* BuildConsent(mv::Transform* screens) {
    SmallCard card = MakeSmallCard(screens, "PopupGDPR", "YOUR PRIVACY", palette::Teal, {900.f, 1160.f}, 0.f);
    mv::Transform* root = &card.root->transform();
    auto* popup = card.root->gameObject()->AddComponent<PopupGDPR>();
    IconImage("Icon", card.card, kCenter, {0.f, 330.f}, 200.f, "Shield");
    Label("txtBody", card.card, kCenter, {0.f, 80.f}, {780.f, 260.f}, 50.f,
          "May we use your data to show ads\nthat suit you and to make\nMoonvale better?", colour::Ink, false);
    Label("txtNote", card.card, kCenter, {0.f, -110.f}, {760.f, 110.f}, 40.f,
          "You can play the whole game either way.", palette::Brown, false);
    // The icon and texts hang from the card, but both buttons hang from the root, so their offsets
    // count from the root's centre. Their edges lie at -345 and -375, which leaves 30 units
    // between the two tap areas.
    popup->btnAgree = Button("btnAgree", root, kCenter, {0.f, -260.f}, {600.f, 170.f}, colour::Play, "I AGREE", 70.f);
    popup->btnNoAgree =
        Button("btnNoAgree", root, kCenter, {0.f, -450.f}, {600.f, 150.f}, palette::Grey, "NO, THANKS", 60.f);
    return popup;
}

}  // namespace moonvale::screens
