// Showcases of the in-level panels (nothing in play opens them) and of the
// rating popup, for looking at them on their own.
#include "content/ui/PanelsShowcase.h"

#include "content/ui/Screens.h"
#include "content/ui/SmallScreensKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/ResultUI.h"

namespace moonvale {
using namespace ui;

namespace {
// Shows the rating popup once the scene has started (the popup sets itself up when it wakes).
class RateShowcaseStarter : public mv::Component {
public:
    // Show comes before the star is chosen, so the choice is made on an open popup. When there is
    // no instance, nothing is shown.
    void Start() override {
        if (PopupRateGame* popup = PopupRateGame::Instance()) {
            popup->Show();
            popup->OnClickStar(4);
        }
    }
};

// The kit's Button returns only the button and keeps its label to itself, so this digs the label
// out of the children for scripts that change it.
mv::Text* Text(mv::Button* b) { return b->gameObject()->GetComponentInChildren<mv::Text>(true); }
}  // namespace

// Returns the bar active and already initialised, so the caller only has to supply a parent.
GamePlayUI* BuildGamePlayUI(mv::Transform* parent) {
    mv::Image* bar = Picture("GamePlayUI", parent, kTop, {0.f, -330.f}, {980.f, 420.f}, "Frame", colour::Parchment);
    auto* ui = bar->gameObject()->AddComponent<GamePlayUI>();
    mv::Transform* t = &bar->transform();
    ui->TitleTMP = Label("TitleTMP", t, kTop, {0.f, -80.f}, {860.f, 90.f}, 64.f, "Who is the culprit?", colour::Ink);
    ui->result = Label("result", t, kCenter, {0.f, 0.f}, {860.f, 80.f}, 50.f, "Pick a suspect, then accuse.", palette::Brown, false);
    // The two buttons differ in width, so their offsets do too: ACCUSE spans -370 to 10 and CLOSE
    // 70 to 370, which leaves the pair centred with a gap of 60.
    ui->Accuse = Button("Accuse", t, kBottom, {-180.f, 100.f}, {380.f, 150.f}, colour::Gift, "ACCUSE", 64.f);
    ui->CloseBtn = Button("CloseBtn", t, kBottom, {220.f, 100.f}, {300.f, 150.f}, colour::Blue, "CLOSE", 58.f);
    // Runs last, when all the fields above are set; a field added later belongs before this call.
    ui->Initialize();
    return ui;
}

// Follows the same order as BuildGamePlayUI: parts first, then Initialize.
ResultUI* BuildResultUI(mv::Transform* parent) {
    mv::Image* card = Picture("ResultUI", parent, kCenter, {0.f, -260.f}, {900.f, 760.f}, "Frame", colour::Parchment);
    auto* ui = card->gameObject()->AddComponent<ResultUI>();
    mv::Transform* t = &card->transform();
    // Its centre lies on the card's top edge, so half of its 150 height stands out above the card.
    mv::Image* band = Picture("Ribbon", t, kTop, {0.f, 0.f}, {640.f, 150.f}, "Pill", colour::Play);
    ui->TitleResult = Outlined(Label("TitleResult", &band->transform(), kCenter, {0.f, 4.f}, {580.f, 110.f}, 72.f, "SOLVED!"), 5.f);
    ui->Result = screens::IconImage("Result", t, kCenter, {0.f, 120.f}, 220.f, "Check")->gameObject();
    ui->ResultBtn = Button("ResultBtn", t, kBottom, {0.f, 300.f}, {520.f, 170.f}, colour::Play, "Next", 72.f);
    // ResultTMP is the label on ResultBtn, not a text beside the Result icon. The field is a
    // handle, hence get() for the raw pointer.
    ui->ResultTMP = Text(ui->ResultBtn.get());
    ui->HomeBtn = Button("HomeBtn", t, kBottom, {0.f, 110.f}, {520.f, 150.f}, colour::Blue, "HOME", 64.f);
    ui->Initialize();
    return ui;
}

// On a canvas 1920 high the bar spans 420 to 840 above the centre and the card 120 down to -640,
// so both can be seen at once.
void BuildPanelsShowcase(mv::Scene&) {
    mv::Transform* canvas = screens::MakeCanvas("Canvas", screens::kScreensOrder);
    Picture("Backdrop", canvas, kCenter, {0.f, 0.f}, {1080.f, 1920.f}, "Panel", colour::Night);
    BuildGamePlayUI(canvas);
    BuildResultUI(canvas);
}

void BuildRateShowcase(mv::Scene&) {
    mv::Transform* canvas = screens::MakeCanvas("Canvas", screens::kScreensOrder);
    Picture("Backdrop", canvas, kCenter, {0.f, 0.f}, {1080.f, 1920.f}, "Panel", colour::Night);
    // Registered before the starter exists, so the popup's resource is in place by the time Start
    // asks for the instance.
    screens::RegisterRatePopup();
    mv::GameObject::Create("RateShowcase")->AddComponent<RateShowcaseStarter>();
}

}  // namespace moonvale
