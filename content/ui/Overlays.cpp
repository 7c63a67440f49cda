// The overlays: loading, tutorial, and the two popup resources.
#include "content/ui/Screens.h"
#include "content/ui/Turning.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/investigation/UITutorial.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/WaitingCanvas.h"

namespace moonvale::screens {
using namespace ui;

namespace {
// Shared by MakeCanvas, which creates its own object, and by the popup builders, which are handed
// theirs by the prefab. The sort order decides what this canvas covers, so take it from the
// constants in Screens.h.
void MakeCanvasOn(mv::GameObject& go, int sortOrder) {
    go.AddComponent<mv::RectTransform>();
    go.AddComponent<mv::Canvas>()->sortOrder = sortOrder;
}

// Builds into the object the prefab supplies, so nothing is returned; PopupDialogCanvas on the
// root gets the text and the button through its fields. No click listener is added here.
void BuildMessagePopup(mv::GameObject& root) {
    MakeCanvasOn(root, kMessageOrder);
    Backdrop("Dim", &root.transform());
    mv::Image* panel = Picture("PopupDialog", &root.transform(), kCenter, {0.f, 40.f}, {860.f, 560.f}, "Frame", colour::Parchment);
    Label("Title", &panel->transform(), kTop, {0.f, -90.f}, {700.f, 90.f}, 64.f, "Oops!", colour::Ink);
    mv::Text* text = Label("text", &panel->transform(), kCenter, {0.f, 20.f}, {720.f, 160.f}, 58.f, "", colour::Ink, false);
    // Bottom anchored: the centre is 110 above the panel's lower edge and the height is 150, so
    // the button covers 35 to 185 above that edge and stays clear of the text.
    mv::Button* ok = Button("btnClose", &panel->transform(), kBottom, {0.f, 110.f}, {400.f, 150.f}, colour::Play, "OK", 70.f);
    auto* popup = root.AddComponent<PopupDialogCanvas>();
    popup->text = text;
    popup->btnClose = ok;
}

// Works like BuildMessagePopup, with WaitingCanvas on the root holding the text that sits below
// the spinner.
void BuildWaiting(mv::GameObject& root) {
    MakeCanvasOn(root, kWaitingOrder);
    Backdrop("Dim", &root.transform());
    mv::RectTransform* waiting = Box("Waiting", &root.transform(), kCenter, {0.f, 0.f}, {560.f, 460.f});
    Picture("Back", &waiting->transform(), kCenter, {0.f, 0.f}, {560.f, 460.f}, "Soft", colour::PillBack);
    mv::Image* spinner = Picture("Spinner", &waiting->transform(), kCenter, {0.f, 60.f}, {180.f, 180.f}, "Spinner", colour::White);
    // Turning rotates the transform of its own object, so it goes on the spinner alone; on the
    // Waiting box it would swing the text and the back round too.
    spinner->gameObject()->AddComponent<Turning>();
    mv::Text* text = Label("text", &waiting->transform(), kCenter, {0.f, -120.f}, {500.f, 90.f}, 52.f, "", colour::White);
    root.AddComponent<WaitingCanvas>()->text = text;
}
}  // namespace

// Returns the transform because the kit's builders take a parent transform; gameObject() leads
// back to the object when it has to be kept or destroyed.
mv::Transform* MakeCanvas(const char* name, int sortOrder) {
    mv::GameObject* go = mv::GameObject::Create(name);
    MakeCanvasOn(*go, sortOrder);
    return &go->transform();
}

// Everything hangs under the backdrop, so the returned object is the one switch for the whole
// overlay. It comes back inactive and the caller must activate it to show it.
mv::GameObject* BuildLoading(mv::Transform* canvas) {
    mv::Image* back = Backdrop("Loading", canvas, colour::Night);
    mv::Transform* t = &back->transform();
    Picture("Glow", t, kCenter, {0.f, 260.f}, {620.f, 620.f}, "Glow", {1.f, 0.95f, 0.7f, 1.f});
    Picture("Moon", t, kCenter, {0.f, 260.f}, {300.f, 300.f}, "Moon");
    // Each vec3 packs a position and a size: (-380, 640, 40) is a glow 40 units square, 380 left
    // of the centre and 640 above it.
    for (glm::vec3 s : {glm::vec3(-380, 640, 40), glm::vec3(360, 560, 30), glm::vec3(-300, -300, 26), glm::vec3(330, -420, 34)})
        Picture("Star", t, kCenter, {s.x, s.y}, {s.z, s.z}, "Glow", colour::White);
    mv::Image* ring = Picture("Ring", t, kCenter, {0.f, -260.f}, {190.f, 190.f}, "Ring", colour::White);
    ring->gameObject()->AddComponent<Turning>();
    Label("Text", t, kCenter, {0.f, -440.f}, {700.f, 100.f}, 64.f, "Loading...");
    back->gameObject()->SetActive(false);
    return back->gameObject();
}

// Builds the overlay and wires it to UITutorial. Only the move hint is switched off here; the
// root, both hand groups and the banner are returned active.
UITutorial* BuildTutorial(mv::Transform* canvas) {
    mv::RectTransform* root = Fill("UITutorial", canvas);
    // The overlay never takes a tap: the level under it does.
    root->gameObject()->AddComponent<mv::CanvasGroup>()->blocksRaycasts = false;
    // Added before the children exist, so code that runs during AddComponent finds the fields
    // below not yet set.
    auto* tutorial = root->gameObject()->AddComponent<UITutorial>();
    mv::RectTransform* tut = Box("Tut", &root->transform(), kCenter, {0.f, -300.f}, {600.f, 500.f});
    mv::Image* hand = Picture("Hand", &tut->transform(), kCenter, {0.f, 0.f}, {170.f, 170.f}, "Hand");
    mv::RectTransform* tut2 = Box("Tut2", &root->transform(), kCenter, {0.f, -420.f}, {700.f, 300.f});
    mv::Image* hand2 = Picture("Hand2", &tut2->transform(), kCenter, {0.f, 0.f}, {170.f, 170.f}, "Hand");
    // Scales the 170 unit hand to 102 units without touching its layout size.
    hand2->transform().SetLocalScale(glm::vec3(0.6f));
    mv::RectTransform* hintBox = Box("TexTutMove", &root->transform(), kBottom, {0.f, 360.f}, {940.f, 120.f});
    Picture("Back", &hintBox->transform(), kCenter, {0.f, 0.f}, {940.f, 120.f}, "Pill", colour::PillBack);
    Label("Text", &hintBox->transform(), kCenter, {0.f, 0.f}, {860.f, 90.f}, 50.f, "Tap a villager to see what they know");
    hintBox->gameObject()->SetActive(false);
    mv::Image* banner = Picture("Bg_textTut", &root->transform(), kTop, {0.f, -330.f}, {980.f, 200.f}, "Panel", colour::PillBack);
    mv::Text* text = Label("TextTut", &banner->transform(), kCenter, {0.f, 0.f}, {900.f, 170.f}, 54.f, "");
    // The fields are filled once all the parts exist. TextTut is a child of Bg_textTut, so
    // switching the banner off hides its text as well.
    tutorial->Tut = tut->gameObject();
    tutorial->Hand = hand->gameObject();
    tutorial->Tut2 = tut2->gameObject();
    tutorial->Hand2 = hand2->gameObject();
    tutorial->TexTutMove = hintBox->gameObject();
    tutorial->Bg_textTut = banner->gameObject();
    tutorial->TextTut = text;
    return tutorial;
}

void BuildPopupShowcase() {
    // The lobby's night behind, as when a video is being fetched from the lobby.
    mv::Transform* canvas = MakeCanvas("ShowcaseCanvas", kScreensOrder);
    Backdrop("Sky", canvas, colour::Night);
    Outlined(Label("Title", canvas, kTop, {0.f, -300.f}, {900.f, 160.f}, 120.f, "Moonvale"), 6.f);
    // The waiting overlay has a canvas of its own at kWaitingOrder (40), above this one at
    // kScreensOrder (0), so the title stays behind it.
    WaitingCanvas::Instance()->Show("Loading video...", nullptr, 3600.f);
}

// Hands over the builders as functions to be run by the prefab. The paths are lookup keys, so a
// change here must be matched wherever they are loaded.
void RegisterPopupResources() {
    mv::Resources::Register("Popup/PopupDialogCanvas", mv::MakePrefab("PopupDialogCanvas", BuildMessagePopup));
    mv::Resources::Register("Popup/WaitingCanvas", mv::MakePrefab("WaitingCanvas", BuildWaiting));
}

}  // namespace moonvale::screens
