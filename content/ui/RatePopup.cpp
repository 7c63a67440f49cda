// The rating popup (a resource made on first use) and the store's review sheet
// that its five stars lead to.
#include <memory>
#include <string>

#include "content/art/PopupArt.h"
#include "content/ui/Screens.h"
#include "content/ui/SmallScreensKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/InAppReview.h"
#include "game/ui/PopupRateGame.h"

namespace moonvale::screens {
using namespace ui;

namespace {
// Between the loading overlay and the waiting overlay, which shows over it while the store answers.
constexpr int kRateOrder = 35;
// The store's sheet comes over everything of the game's own.
constexpr int kSheetOrder = 80;

// A star image that is its own button.
mv::Button* StarButton(const std::string& name, mv::Transform* parent, glm::vec2 pos, float size) {
    mv::Image* img = IconImage(name, parent, kCenter, pos, size, "StarEmpty");
    img->raycastTarget = true;
    auto* b = img->gameObject()->AddComponent<mv::Button>();
    b->transition = mv::Button::Transition::Scale;
    return b;
}

void BuildRatePopup(mv::GameObject& go) {
    go.AddComponent<mv::RectTransform>();
    go.AddComponent<mv::Canvas>()->sortOrder = kRateOrder;
    // The popup object itself is what shows and hides, so the card goes straight under it.
    SmallCard card = MakeSmallCard(&go.transform(), "RateContent", "RATE US", colour::Shop, {900.f, 860.f}, 40.f);
    card.root->gameObject()->SetActive(true);
    mv::Transform* root = &card.root->transform();
    Label("txtAsk", card.card, kCenter, {0.f, 210.f}, {780.f, 200.f}, 62.f, "Enjoying Moonvale?\nTell us with a few stars!",
          colour::Ink);
    auto* popup = go.AddComponent<PopupRateGame>();
    popup->listSprStar = {PopupArt::Icon("StarEmpty", 150), PopupArt::Icon("Star", 150)};
    for (int i = 0; i < 5; ++i) {
        mv::Button* b = StarButton("btnStar" + std::to_string(i + 1), root, {(i - 2) * 160.f, 80.f}, 150.f);
        popup->listBtnStar.push_back(b);
        popup->listImgStar.push_back(b->gameObject()->GetComponent<mv::Image>());
    }
    popup->btnConfirm = Button("btnConfirm", root, kCenter, {0.f, -180.f}, {520.f, 170.f}, colour::Play, "CONFIRM", 70.f);
    popup->btnNoThanks = Button("btnNoThanks", root, kCenter, {0.f, -180.f}, {520.f, 170.f}, colour::Blue, "NO, THANKS", 64.f);
    popup->btnConfirm->gameObject()->SetActive(false);
}

// The store's review sheet: its own stars, Submit and Not now. Closing it answers
// with the stars given (0 when dismissed) and removes it.
void ShowReviewSheet(std::function<void(int)> close) {
    mv::Transform* canvas = MakeCanvas("ReviewSheet", kSheetOrder);
    mv::SceneManager::DontDestroyOnLoad(canvas->gameObject());
    Backdrop("Dim", canvas);
    mv::Image* sheet = Picture("Sheet", canvas, kBottom, {0.f, 380.f}, {1080.f, 800.f}, "Panel", colour::White);
    mv::Transform* t = &sheet->transform();
    Label("txtStore", t, kTop, {0.f, -80.f}, {900.f, 70.f}, 44.f, "Store review", palette::DarkGrey, false);
    Label("txtTitle", t, kTop, {0.f, -170.f}, {960.f, 90.f}, 60.f, "Rate Moonvale Detective", colour::Ink);
    Label("txtBody", t, kTop, {0.f, -260.f}, {960.f, 70.f}, 42.f, "Your stars help other players find the game.",
          palette::DarkGrey, false);
    auto given = std::make_shared<int>(0);
    for (int i = 0; i < 5; ++i) {
        mv::Button* b = StarButton("btnReviewStar" + std::to_string(i + 1), t, {(i - 2) * 150.f, 20.f}, 130.f);
        b->onClick.AddListener([given, i, t] {
            *given = i + 1;
            for (int k = 0; k < 5; ++k)
                if (mv::Transform* star = t->Find("btnReviewStar" + std::to_string(k + 1)))
                    star->gameObject()->GetComponent<mv::Image>()->sprite = PopupArt::Icon(k <= i ? "Star" : "StarEmpty", 130);
        });
    }
    auto finish = [close, canvas](int stars) {
        close(stars);
        mv::Destroy(canvas->gameObject());
    };
    Button("btnNotNow", t, kBottom, {-250.f, 160.f}, {420.f, 150.f}, palette::LightGrey, "NOT NOW", 56.f)
        ->onClick.AddListener([finish] { finish(0); });
    Button("btnSubmit", t, kBottom, {250.f, 160.f}, {420.f, 150.f}, colour::Blue, "SUBMIT", 56.f)
        ->onClick.AddListener([finish, given] { finish(*given); });
}
}  // namespace

void RegisterRatePopup() {
    mv::Resources::Register("Popup/PopupRateGame", mv::MakePrefab("PopupRateGame", BuildRatePopup));
    InAppReview::SetSheet(ShowReviewSheet);
}

}  // namespace moonvale::screens
